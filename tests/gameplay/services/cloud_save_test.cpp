/*
 * Uploads progress to the saved games service, reads it back through the cloud panel and restores
 * it, also with failing or damaged copies. One fixture runs whole game sessions one after another
 * on two data folders that share a cloud folder; the other works within a single session that is
 * signed in from the start. Every request is answered some frames later, so each step is followed
 * by frames or by a wait for the panel. Signing in has to come before any upload or load.
 */
#include "app/launch.h"
#include "engine/storage/preferences.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_records.h"
#include "gameplay/services/cloud_progress.h"
#include "gameplay/services/log_count.h"
#include "gameplay/services/map_ui_settings_save_in_cloud.h"
#include "platform/game_services.h"
#include "platform/saved_games.h"
#include "platform/user_folders.h"
#include "support/game_test.h"

#include <fstream>

namespace gm {
namespace {

using CloudProgress = GameCloudSaveWrapper::CloudProgress;

// Must run in a started session, since the sign-in completes during the two frames. A failed
// assertion leaves only this function, not the test that called it.
void SignIn(Session& session) {
    GameServices::Authenticate(nullptr);
    session.RunFrames(2);
    ASSERT_TRUE(GameServices::IsAuthenticated());
}

// Returns while the load is still under way. The loader is on until the answer comes, so the
// caller has to run frames before looking at the panel's contents.
Ref<Map_UI_Settings_SaveInCloud> OpenCloudPanel() {
    const auto panel =
        Templates::Load(Map_UI_Settings_SaveInCloud::kTemplatePath).Instantiate().Get<Map_UI_Settings_SaveInCloud>();
    GameCloudSaveWrapper::instance().LoadGameSaves(panel->AfterLoad(), panel->objLoader);
    return panel;
}

// Two players' machines that share a synced folder of saved games.
class CloudTransfer : public testing::Test {
protected:
    // The services file is written and closed before the session is created, so the session finds
    // the shared folder when it starts. Sign-in comes last, as it needs a running game.
    void StartDevice(const TemporaryFolder& data) {
        std::ofstream(data.Path() + "/services.json") << fmt::format(R"({{"SavedGamesFolder": "{}"}})", cloud.Path());
        EngineOptions options = RepeatableOptions();
        options.DataFolder = data.Path();
        device.emplace(options);
        InstallGame();
        Splash_Controller::InitGame();
        device->RunFrames(2);
        SignIn(*device);
    }

    // Quits first, so that errors logged on the way out are collected too, and takes the failures
    // before the session that holds them is destroyed.
    void EndDevice() {
        device->Quit();
        for (const std::string& failure : device->TakeFailures())
            ADD_FAILURE() << "logged " << failure;
        device.reset();
    }

    TemporaryFolder cloud;
    TemporaryFolder first;
    TemporaryFolder second;
    // Declared after the folders and so destroyed before them: a session left open by a failed
    // assertion ends while its files still exist.
    std::optional<Session> device;
};

TEST_F(CloudTransfer, ProgressUploadedFromOneDataFolderIsRestoredInAnotherThroughThePanel) {
    StartDevice(first);
    Progress::game().Currency = 4321;
    Progress::game().Stars = 37;
    Progress::game().Energycell = 12;
    GameCloudSaveWrapper::instance().SaveGameSave();
    device->RunFrames(3);
    // The upload must have reached the shared folder before the first device ends, or the second
    // would have nothing to load.
    EXPECT_TRUE(std::filesystem::exists(cloud.Path() + "/GRM3D.savedgame"));
    EndDevice();

    StartDevice(second);
    // This record exists on the second device only. It is still the single one after the restore,
    // so the restore replaces the progress but keeps the device's own list of sent events.
    Progress::analitics().sendedUniqueLogs.push_back({EventCategoty::gdpr, EventAction::gdpr, "kept"});
    const auto panel = OpenCloudPanel();
    EXPECT_TRUE(panel->objLoader->IsActive());
    ASSERT_TRUE(device->RunUntil([&] { return panel->objProgressCloudAndDeviceTheDifferent->IsActive(); }));
    EXPECT_FALSE(panel->objLoader->IsActive());
    // The panel sets the two sides against each other: the uploaded 4321, 37 and 12 for the cloud,
    // and the 100 rubies of a new game for the device.
    EXPECT_EQ(panel->progressCloud.txtCountRuby->Text(), "x4321");
    EXPECT_EQ(panel->progressCloud.txtCountStar->Text(), "x37");
    EXPECT_EQ(panel->progressCloud.txtCountBattery->Text(), "x12");
    EXPECT_EQ(panel->progressDevice.txtCountRuby->Text(), "x100");

    // Counts from here on, so the first device's upload is not included. The whole restore, second
    // tap and restart may log exactly one more.
    const LogCount uploads("SaveGameSave");
    panel->btnRecoverSave->Click();
    device->RunSeconds(0.6f);
    panel->btnYes->Click();
    panel->btnYes->Click(); // a second tap while the game starts again restores nothing more
    // The restore starts the game again, so the values below are checked only once the splash
    // scene is loaded.
    ASSERT_TRUE(device->RunUntil([] { return Scenes::IsLoaded("Splash"); }));
    EXPECT_EQ(uploads.Count(), 1);
    EXPECT_TRUE(Progress::settings().ShowCloudWindow) << "the copy's device never showed the panel, this one has";
    EXPECT_EQ(Progress::game().Currency, 4321);
    EXPECT_EQ(Progress::game().Stars, 37);
    EXPECT_EQ(Progress::analitics().sendedUniqueLogs.Count(), 1);
    EndDevice();
}

class CloudSave : public SavedGameTest {
protected:
    CloudSave() { SignIn(*this); }

    // Puts a copy in the cloud as another device would.
    void PutInCloud(std::string data) {
        // The commit needs the handle that Open hands to its callback, so the two requests run one
        // after the other and three frames are allowed for both. The text is stored as given,
        // which lets tests upload damaged copies.
        SavedGames::Open(GameCloudSaveWrapper::kSavedGameName, {}, {}, [data](bool, SavedGames::Handle game) {
            SavedGames::Commit(game, {.PlayedTime = {DateTime::Now().Ticks}}, data, nullptr);
        });
        RunFrames(3);
    }
};

// The panel's date and the description that the phone lists beside the copy.
TEST_F(CloudSave, DatesAreWrittenAsTheDeviceWritesThem) {
    // Each language comes with the pattern of its dates: 1/31/2024 fits the first, 31.01.2024 the
    // second. The pattern has to match the whole text of the panel's date.
    const std::pair<const char*, const char*> devices[] = {
        {"en-US", R"([0-9]{1,2}/[0-9]{1,2}/[0-9]{4})"},
        {"de-DE", R"([0-9][0-9]\.[0-9][0-9]\.[0-9]{4})"},
    };
    for (const auto& [language, date] : devices) {
        SCOPED_TRACE(language);
        // The language is set before the upload, because the description is written at that moment
        // and stays with the copy.
        Localization::SetDeviceLanguage(language);
        GameCloudSaveWrapper::instance().SaveGameSave();
        RunFrames(3);
        const auto panel = OpenCloudPanel();
        ASSERT_TRUE(RunUntil([&] { return panel->objProgressCloudAndDeviceTheDifferent->IsActive(); }));
        EXPECT_THAT(panel->txtDate->Text(), testing::MatchesRegex(date));
        std::string description;
        // The callback writes into a local variable, so the frames that deliver it have to run
        // before this pass ends.
        SavedGames::Open(GameCloudSaveWrapper::kSavedGameName, {}, {},
                         [&](bool, SavedGames::Handle game) { description = game->Description; });
        RunFrames(2);
        EXPECT_THAT(description, testing::MatchesRegex(fmt::format("Saved game at {} .*", date)));
        panel->node().DestroyNow();
    }
}

TEST_F(CloudSave, AFailedUploadIsTriedThreeTimesMoreAndThenGivenUp) {
    const LogCount writes("OnSavedGameWritten_Error");
    SavedGames::Faults().Commit.Fail();
    GameCloudSaveWrapper::instance().SaveGameSave();
    RunFrames(60);
    // The first attempt and its retries each log one line. The 60 frames leave room for further
    // attempts, so one that came after the last allowed retry would be counted too.
    EXPECT_EQ(writes.Count(), 1 + GameCloudSaveWrapper::kWriteRetries);
    ExpectError("could not be written to the cloud");
}

TEST_F(CloudSave, ACopyThatDoesNotReadChangesNothingAndTheLoaderGoes) {
    CloudProgress whole(true);
    const std::string text = whole.ToXml();
    std::string withoutCars = text;
    // Cuts from the start of the opening tag to the end of the closing one, whose length is 7.
    // What remains is well-formed and lacks just that record.
    withoutCars.erase(withoutCars.find("<cars>"), withoutCars.find("</cars>") + 7 - withoutCars.find("<cars>"));
    const std::pair<const char*, std::string> copies[] = {
        {"a record missing", withoutCars},
        {"cut short", text.substr(0, text.size() / 2)},
        {"not the progress", "<Settings><musicVolume>0</musicVolume></Settings>"},
    };
    // A value that none of the copies should be able to change; it is checked again after each of
    // them.
    Progress::game().Currency = 55;
    for (const auto& [what, copy] : copies) {
        SCOPED_TRACE(what);
        PutInCloud(copy);
        const auto panel = OpenCloudPanel();
        RunFrames(4);
        EXPECT_FALSE(panel->objLoader->IsActive());
        EXPECT_FALSE(panel->objProgressCloudAndDeviceTheDifferent->IsActive());
        // The panel does not offer this restore, so it is called directly: even then a copy that
        // could not be read must leave the progress alone.
        CloudProgress::ReplaceLocalSaveFromCloud();
        EXPECT_EQ(Progress::game().Currency, 55);
        panel->node().DestroyNow();
    }
}

// Two loads that bring no progress, told apart by ShowCloudWindow: a read without data leaves it
// unset, while an empty slot sets it. The loader has to go in both, or the panel would appear to
// wait forever.
TEST_F(CloudSave, AReadWithoutDataOrAnEmptySlotHidesTheLoader) {
    SavedGames::Faults().ReadsNothing.Fail();
    const auto absent = OpenCloudPanel();
    RunFrames(4);
    EXPECT_FALSE(absent->objLoader->IsActive());
    EXPECT_FALSE(Progress::settings().ShowCloudWindow);
    SavedGames::Faults().ReadsNothing.Fail(false);

    const auto empty = OpenCloudPanel();
    RunFrames(4);
    EXPECT_FALSE(empty->objLoader->IsActive());
    EXPECT_FALSE(empty->objProgressCloudAndDeviceTheDifferent->IsActive());
    EXPECT_TRUE(Progress::settings().ShowCloudWindow);
}

// A copy is uploaded first so that there is an answer to deliver. The panel is destroyed before
// that answer arrives, and the frames after it must pass without touching the panel.
TEST_F(CloudSave, AnswersToAPanelThatIsGoneAreDropped) {
    GameCloudSaveWrapper::instance().SaveGameSave();
    RunFrames(3);
    const auto panel = OpenCloudPanel();
    panel->node().DestroyNow();
    RunFrames(4);
    EXPECT_FALSE(panel);
}

} // namespace
} // namespace gm
