/*
 * Uploads the progress to one named saved game, reads it back, and restores the device from the
 * copy. An upload turns the progress into XML, opens the saved game if no handle is held, and
 * commits; a failed commit reopens and tries again. A load opens, reads and parses the copy, keeps
 * it in `loadedCloudProgress` and hands it to the waiting action. Restore works from that kept
 * copy, so a load has to succeed first. The steps are chained by callbacks, and `temp` carries the
 * upload handle from one save to the next.
 */
#include "gameplay/services/game_cloud_save_wrapper.h"

#include "engine/text/date_text.h"
#include "engine/text/localization.h"
#include "gameplay/game/persistent_instance.h"
#include "gameplay/save/progress_records.h"
#include "gameplay/services/cloud_cover.h"
#include "gameplay/services/cloud_progress.h"
#include "platform/game_services.h"
#include "platform/saved_games.h"

namespace gm {
namespace {

constexpr const char* PREFIX = "$%$%$#$ ZEPHRAN_CLOUD_SAVE: ";

using SavedGames::ConflictResolution;
using SavedGames::DataSource;

// 100 ns ticks of the local clock since the year 1: a later upload always plays longer.
TimeSpan PlayedTimeNow() {
    // UseLongestPlaytime compares this value, so of two conflicting copies the one with the later
    // clock reading is kept.
    return {DateTime::Now().Ticks};
}

// The phone's list of saved games shows it: the date and time as the device writes them.
std::string Description() {
    return "Saved game at " + DateText::GeneralDateTime(DateTime::Now(), Localization::DeviceLanguage().languageCode);
}

} // namespace

GameCloudSaveWrapper& GameCloudSaveWrapper::instance() {
    return PersistentInstance<GameCloudSaveWrapper>("_gameCloudSaveWrapper");
}

void GameCloudSaveWrapper::Log(std::string_view message) {
    Log::Info("{}{}", PREFIX, message);
}

void GameCloudSaveWrapper::Warn(std::string_view message) {
    Log::Warning("{}{}", PREFIX, message);
}

void GameCloudSaveWrapper::SaveGameSave() {
    // A restore uploads once, when every record is in place.
    if (!_isRestoring)
        Upload(kWriteRetries);
}

// Each try that passes the sign-in check makes the XML and the played time anew, so a retry
// carries the progress of that moment and not the bytes that failed.
void GameCloudSaveWrapper::Upload(int retriesLeft) {
    if (!GameServices::IsAuthenticated())
        return;
    Log("SaveGameSave");
    const TimeSpan playedTime = PlayedTimeNow();
    std::string bytes = CloudProgress(true).ToXml();
    // With a handle from an earlier upload the open is skipped.
    if (temp)
        return SaveGame(std::move(bytes), playedTime, retriesLeft);
    // The callback runs later, so it holds its own copy of the bytes and the time. A failed open
    // is not retried: `temp` stays empty and the next save opens again.
    SavedGames::Open(kSavedGameName, DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                     Bind(this, [this, bytes, playedTime, retriesLeft](bool success, Handle opened) {
                         if (!success)
                             return Warn("OnSavedGameOpened_Error");
                         Log("OnSavedGameOpened_Success");
                         temp = opened;
                         SaveGame(bytes, playedTime, retriesLeft);
                     }));
}

// Needs `temp` to be set. The description and cover are made here, at the commit, while the bytes
// and played time come from before the open.
void GameCloudSaveWrapper::SaveGame(std::string bytes, TimeSpan playedTime, int retriesLeft) {
    const SavedGames::Update update{
        .PlayedTime = playedTime, .Description = Description(), .CoverPng = CloudCover::TakePng()};
    SavedGames::Commit(temp, update, std::move(bytes), Bind(this, [this, retriesLeft](bool success, Handle written) {
                           OnSavedGameWritten(success, written, retriesLeft);
                       }));
}

void GameCloudSaveWrapper::OnSavedGameWritten(bool success, Handle written, int retriesLeft) {
    if (success) {
        // The handle that comes back with the write replaces the one written through, ready for
        // the next upload.
        temp = written;
        return Log("OnSavedGameWritten_Success");
    }
    Warn("OnSavedGameWritten_Error");
    // Starting from 3, the count goes 3, 2, 1, 0, and a failure at 0 ends it: 4 writes in all, the
    // number logged.
    if (retriesLeft <= 0) {
        Log::Error("{}the progress could not be written to the cloud after {} tries", PREFIX, kWriteRetries + 1);
        return;
    }
    Log("OpenSavedGameFromeSave");
    // Upload would find `temp` still set and commit through the same handle, so a new one is
    // fetched first. If this open fails, the retries end here.
    SavedGames::Open(kSavedGameName, DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                     Bind(this, [this, retriesLeft](bool opened, Handle reopened) {
                         if (!opened)
                             return Warn("OnSavedGameOpened_Error");
                         Log("OnSavedGameOpened_Success");
                         temp = reopened;
                         Upload(retriesLeft - 1);
                     }));
}

// Without a sign-in it returns before anything is stored: the action does not run and the loader
// is not shown.
void GameCloudSaveWrapper::LoadGameSaves(AfterLoad actAfterLoad, Ref<Node> objLoadr) {
    if (!GameServices::IsAuthenticated())
        return;
    // One action is held at a time, so a second load before the first has answered replaces it.
    afterLoad = std::move(actAfterLoad);
    Log("LoadGameSaves");
    if (objLoadr) {
        loader = objLoadr;
        loader->SetActive(true);
    }
    SavedGames::Open(kSavedGameName, DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                     Bind(this, &GameCloudSaveWrapper::OnSavedGameOpenedForReading));
}

void GameCloudSaveWrapper::OnSavedGameOpenedForReading(bool success, Handle opened) {
    if (!success) {
        Warn("OnSavedGameOpened_Error");
        return HideLoader();
    }
    Log("OnSavedGameOpened_Success");
    metadata = opened;
    SavedGames::Read(opened, Bind(this, &GameCloudSaveWrapper::OnSavedGameDataRead));
}

void GameCloudSaveWrapper::OnSavedGameDataRead(bool success, std::optional<std::string> data) {
    if (!success) {
        Warn("OnSavedGameDataRead_Error");
        return HideLoader();
    }
    Log("OnSavedGameDataRead_Success");
    if (!data) {
        Warn("OnSavedGameDataRead data == null");
        return HideLoader();
    }
    Log("OnSavedGameDataRead xmlProgressxmlProgress");
    // A saved game with no text gives nothing to compare, so the action is not run. The flag is
    // set here because ShowWindow, which otherwise sets it, is not reached.
    if (data->empty()) {
        Log("OnSavedGameDataRead xmlProgress == IsNullOrEmpty");
        HideLoader();
        Progress::settings().ShowCloudWindow = true;
        return;
    }
    Log("OnSavedGameDataRead xmlProgress");
    std::optional<CloudProgress> copy = CloudProgress::FromXml(*data);
    if (!copy) {
        Warn("OnSavedGameDataRead_Error: the copy does not read");
        return HideLoader();
    }
    // Kept beyond this call because Restore reads it once the player has confirmed.
    loadedCloudProgress = std::make_shared<const CloudProgress>(std::move(*copy));
    // The member is emptied before the action runs, so one load answers once, and an action that
    // starts another load does not lose its new callback. The loader is left to the action;
    // ShowWindow hides it.
    if (AfterLoad answer = std::exchange(afterLoad, {}))
        answer(*loadedCloudProgress, metadata->LastModified.ToLocal());
}

void GameCloudSaveWrapper::HideLoader() {
    if (loader)
        loader->SetActive(false);
}

void GameCloudSaveWrapper::Restore() {
    if (!loadedCloudProgress)
        return;
    const CloudProgress& copy = *loadedCloudProgress;
    // The copy may come from a device that never showed the panel; this one has, and its results must not offer it
    // again after the restore.
    Progress::Settings settings = *copy.settings;
    // Must be read before SetSettings replaces the device's value. With false in the copy and true
    // here, the result is true.
    settings.ShowCloudWindow = settings.ShowCloudWindow || Progress::settings().ShowCloudWindow;
    // While this is set SaveGameSave does nothing, so a save made between two records cannot
    // upload a mix of old and restored progress.
    _isRestoring = true;
    Progress::SetGame(*copy.game);
    Progress::SetPremShop(*copy.premiumShop);
    Progress::SetWeeklyMission(*copy.weeklyMission);
    Progress::SetCinema(*copy.cinema);
    Progress::SetLevels(*copy.levels);
    Progress::SetCars(*copy.cars);
    Progress::SetDrones(*copy.drones);
    Progress::SetBombs(*copy.bombs);
    Progress::SetGadgets(*copy.gadgets);
    Progress::SetAchievements(*copy.achievements);
    Progress::SetSettings(settings);
    // Has to be cleared before the call below, which would otherwise skip the one upload.
    _isRestoring = false;
    SaveGameSave();
}

} // namespace gm
