#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>

namespace gm {

struct SavedGame;

// Keeps a copy of the progress in the cloud. While the player is not signed in it does nothing.
class GameCloudSaveWrapper : public Component {
public:
    struct CloudProgress; // cloud_progress.h
    using AfterLoad = Action<const CloudProgress&, DateTime>;

    static constexpr const char* kSavedGameName = "GRM3D";
    static constexpr int kWriteRetries = 3;

    static GameCloudSaveWrapper& instance();

    void Init() {}
    // Uploads the progress as it is now.
    void SaveGameSave();
    // Hands the copy and its date to `actAfterLoad`, in a later frame, if there is one that reads. `objLoadr` is shown
    // meanwhile. For the cloud panel: LoadGameSaves(panel->AfterLoad(), panel->objLoader).
    void LoadGameSaves(AfterLoad actAfterLoad, Ref<Node> objLoadr = nullptr);

    // See CloudProgress::ReplaceLocalSaveFromCloud.
    void Restore();

private:
    using Handle = std::shared_ptr<const SavedGame>;

    void Upload(int retriesLeft);
    void SaveGame(std::string bytes, TimeSpan playedTime, int retriesLeft);
    void OnSavedGameWritten(bool success, Handle written, int retriesLeft);
    void OnSavedGameOpenedForReading(bool success, Handle opened);
    void OnSavedGameDataRead(bool success, std::optional<std::string> data);
    void HideLoader();

    static void Log(std::string_view message);
    static void Warn(std::string_view message);

    Handle temp;     // the handle that uploads go through
    Handle metadata; // the handle of the last read
    std::shared_ptr<const CloudProgress> loadedCloudProgress;
    AfterLoad afterLoad;
    Ref<Node> loader;
    bool _isRestoring = false;
};

} // namespace gm
