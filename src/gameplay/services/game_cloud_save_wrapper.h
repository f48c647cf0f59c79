#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

struct SavedGame;

// Keeps a copy of the progress in the cloud. While the player is not signed in it does nothing.
class GameCloudSaveWrapper : public Component {
public:
    struct CloudProgress; // cloud_progress.h
    using AfterLoad = Action<const CloudProgress&, DateTime>;

    static GameCloudSaveWrapper& instance();

    void Init() {}
    // Uploads the progress as it is now.
    void SaveGameSave();
    // Hands the copy and its date to `actAfterLoad`, in a later frame, if there is one that reads. `objLoadr` is shown
    // meanwhile. For the cloud panel: LoadGameSaves(panel->AfterLoad(), panel->objLoader).
    void LoadGameSaves(AfterLoad actAfterLoad, Ref<Node> objLoadr = nullptr);

private:
    void Upload(int retriesLeft);
    void OpenForWriting(Action<> onOpened);
    void SaveGame(std::string bytes, TimeSpan playedTime, int retriesLeft);
    void OnSavedGameWritten(bool success, int retriesLeft);
    void OnSavedGameDataRead(bool success, const std::optional<std::string>& data);
    void HideLoader();

    std::shared_ptr<const SavedGame> temp;     // the handle that uploads go through
    std::shared_ptr<const SavedGame> metadata; // the handle of the last read
    std::shared_ptr<const CloudProgress> loadedCloudProgress;
    AfterLoad afterLoad;
    Ref<Node> loader;
    bool _isRestoring = false;
};

} // namespace gm
