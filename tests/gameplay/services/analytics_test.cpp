/*
 * Sends events, session starts and level results through AnalyticsManager and checks the lines
 * that end up in the log files of the data folder. The fixture reads those files back without
 * their times, so tests can compare whole lines. Saved progress and the flags in Game decide what
 * is sent, so tests set them before logging. Remote values take the opposite way, from the service
 * settings into Game, some frames after a session starts.
 */
#include "gameplay/game/game.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/hud/results/result_analytics.h"
#include "gameplay/save/progress_analitics.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/services/analytics_manager.h"
#include "platform/analytics.h"
#include "platform/service_settings.h"
#include "support/game_test.h"

#include <filesystem>
#include <fstream>

namespace gm {
namespace {

// The two analytics services write to files of the data folder, and nowhere else.
class Analytics : public SavedGameTest {
protected:
    // Cuts each line after its first space, which drops the time in front. A line without a space
    // is kept whole, because npos + 1 is 0. A file that does not exist gives an empty list and no
    // failure.
    static std::vector<std::string> Lines(const std::string& fileName) {
        std::ifstream file(ServiceSettings::DataFile(fileName));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line.substr(line.find(' ') + 1)); // after the time
        return lines;
    }

    // Keeps the event lines and drops their first six characters, so "event result_level win=1_3"
    // becomes "result_level win=1_3". Other lines in the same file, such as those of a session, do
    // not count.
    static std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const std::string& line : Lines("analytics-events.log"))
            if (line.starts_with("event "))
                events.push_back(line.substr(6));
        return events;
    }

    static std::vector<std::string> Progressions() { return Lines("analytics-progression.log"); }
};

TEST_F(Analytics, EventsReachTheFileWithTheirOneParameter) {
    AnalyticsManager::LogEvent(EventCategoty::daily_bonus, EventAction::daily_bonus, "day 3");
    AnalyticsManager::LogEvent(EventCategoty::result_level, EventAction::win, "1_3");
    // The action daily_bonus is written as dailybonus, without its underscore, while the category
    // of the same name keeps it.
    EXPECT_EQ(Events(), (std::vector<std::string>{"daily_bonus dailybonus=day 3", "result_level win=1_3"}));
}

// Of the five calls three get through. The plain tutorial step is dropped because of the skip, and
// the second "02_btn" because it was sent before. "02_BTN" differs in case and so counts as new,
// and the free text passes too.
TEST_F(Analytics, ASkippedTutorialSendsOnlyWhatIsMeantForThoseWhoSkipped) {
    Progress::game().isSkippedTutorial = true;
    AnalyticsManager::LogEvent(EventCategoty::tutorial_flow, EventAction::tutorial_flow, "03_first_bite");
    AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped, "02_btn");
    AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped, "02_btn");
    AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped, "02_BTN");
    AnalyticsManager::LogEvent(EventCategoty::tutorial, "free text", "after skipping");
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"tutorial_flow tutorial_skipped=02_btn",
                                        "tutorial_flow tutorial_skipped=02_BTN", "tutorial free text=after skipping"}));
    // Events and progression must agree: one progression line for each of the three events that
    // passed.
    const std::vector<std::string> progressions = Progressions();
    EXPECT_EQ(
        std::ranges::count_if(progressions, [](const std::string& line) { return line.starts_with("progression"); }),
        3);
    // Only the calls that ask for uniqueness are remembered, "02_btn" and "02_BTN"; the free text
    // leaves no record.
    EXPECT_EQ(Progress::analitics().sendedUniqueLogs.Count(), 2);
}

TEST_F(Analytics, CinematicsShowTheirEventsToTheDeveloperWithoutProgression) {
    Game::isCanShowTutorialLogs = true;
    AnalyticsManager::LogEvent(EventCategoty::cinematics, EventAction::skip, "06_kidnapping");
    RunFrames(1);
    EXPECT_EQ(Events(), std::vector<std::string>{"cinematics skip=06_kidnapping"});
    // The event is in one file and must be absent from the other, so the whole progression log is
    // searched for its parameter.
    EXPECT_TRUE(std::ranges::none_of(
        Progressions(), [](const std::string& line) { return line.find("06_kidnapping") != std::string::npos; }));
}

TEST_F(Analytics, RemoteValuesBecomeReadyAFrameAfterTheSessionUnlessTheServiceFails) {
    ServiceSettings::Use({.RemoteValues = {{"interShow", "1"}, {"InterCount", "6"}}});
    Game::Instance().NeedIntestitial = true;
    // While the service fails, the remote values must not arrive even after five frames: they
    // would have turned interstitials off and made the count 6. The 3 is the count the game starts
    // with.
    ProgressionAnalytics::Faults().Fail();
    AnalyticsManager::StartSessionProgression();
    RunFrames(5);
    EXPECT_TRUE(Game::Instance().NeedIntestitial);
    EXPECT_EQ(Game::Instance().NeedWatchVideoForInterstitial, 3);

    // With the fault lifted a new session start is enough, and two frames later both values have
    // been taken over.
    ProgressionAnalytics::Faults().Fail(false);
    AnalyticsManager::StartSessionProgression();
    RunFrames(2);
    EXPECT_FALSE(Game::Instance().NeedIntestitial);
    EXPECT_EQ(Game::Instance().NeedWatchVideoForInterstitial, 6);
}

TEST_F(Analytics, TheKeyIsNeverWrittenAndTheFileStaysSmall) {
    ServiceSettings::Use({.AnalyticsKey = "ABCDEFGHIJ0123456789", .LogFileKilobytes = 2});
    AnalyticsManager::StartSession();
    // 200 lines of at least 25 characters are 5000 bytes or more, well over the limit of 2048, so
    // the log has to roll over into its .old file.
    for (int i = 0; i < 200; ++i)
        AnalyticsManager::LogEvent(EventCategoty::lobby, EventAction::clicks, "garage");
    for (const char* name : {"analytics-events.log", "analytics-events.log.old"}) {
        const std::string path = ServiceSettings::DataFile(name);
        // file_size throws when a file is missing, so this also proves that both files exist.
        EXPECT_LE(std::filesystem::file_size(path), 2048u) << name;
        std::ifstream file(path);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        // Searches for the beginning of the key only, so that a shortened key in the log would be
        // found as well.
        EXPECT_EQ(text.find("ABCDEF"), std::string::npos) << name;
    }
}

// The logs are read after the restart, since the end of the session is written on the way out.
// Both files lie in the data folder, which the restarted game still uses.
TEST_F(Analytics, TheSessionEndsWhenThePlayerQuitsAndTheTelemetryRunsFromTheStart) {
    AnalyticsManager::StartSession();
    RunFrames(2);
    Game::LoadScene(kSplashScene, false);
    RunFrames(3);
    RestartGame();
    EXPECT_THAT(Progressions(), testing::Contains("session end"));
    std::ifstream telemetry(ServiceSettings::DataFile("telemetry.log"));
    const std::string text{std::istreambuf_iterator<char>(telemetry), {}};
    EXPECT_NE(text.find(" start\n"), std::string::npos) << text;
}

// The level-mission label names the stage of the run in its own way: a record of 9 or less gets a "0" in front of
// the stage counted from it, even when that stage is the tenth.
TEST_F(Analytics, TheLevelMissionLabelWritesTheStageOfTheRun) {
    // StageCurrent and StageMax are what the level's record holds before the result is logged, and
    // Replayed marks a level whose next-level panel was shown already.
    struct Case {
        bool Win;
        int StageCurrent;
        int StageMax;
        bool Replayed;
        const char* Event;
    };
    // A loss names the stage after StageCurrent: 2 gives 03, 9 gives 010 and 10 gives 11. A win
    // from 0 names StageMax, so 10 gives 010 because the record itself is only 0. A replayed win
    // is always labelled 00.
    const Case cases[] = {
        {true, 3, 0, false, "level_mission A7=01_07_03(win)"},
        {true, 0, 10, false, "level_mission A7=01_07_010(win)"},
        {true, 0, 4, false, "level_mission A7=01_07_04(win)"},
        {false, 2, 0, false, "level_mission A7=01_07_03(lose)"},
        {false, 9, 0, false, "level_mission A7=01_07_010(lose)"},
        {false, 10, 0, false, "level_mission A7=01_07_11(lose)"},
        {true, 3, 3, true, "level_mission A7=01_07_00(win)"},
    };
    Progress::levels().LastLoad_Pack = 1;
    Progress::levels().LastLoad_Level = 7;
    // A reference into the saved levels, so each case changes the very record that LogLevelResult
    // reads.
    auto& record = *Progress::levels().GetLevel(1, 7);
    for (const Case& c : cases) {
        record.StageCurrent = c.StageCurrent;
        record.StageMax = c.StageMax;
        record.isShowedPanelNextLevel = c.Replayed;
        LogLevelResult(c.Win, false);
        // The label is the last event but one, because a result sends another event after it. The
        // file grows from case to case, so the position is counted from its end.
        EXPECT_EQ(Events().at(Events().size() - 2), c.Event);
    }
}

} // namespace
} // namespace gm
