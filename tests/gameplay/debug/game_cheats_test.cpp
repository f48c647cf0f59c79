/*
 * Presses rows of the cheat window and checks what they change in the saved progress, the physics
 * step and the quality settings. The fixture opens the lock and gives the week three missions.
 * Each press then shows the window, lets frames run and taps a row by its caption, which runs the
 * row and closes the window. The tests read the live progress records after the press, so a row
 * has to change those records and not a copy.
 */
#include "gameplay/debug/debug_test.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/debug/game_cheat_rows.h"
#include "gameplay/debug/game_cheats.h"
#include "gameplay/debug/modal_window.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/save/progress_weekly_mission.h"

namespace gm {

using Zephran::DebugModule::ButtonInfo;
using Zephran::DebugModule::ModalWindow;
namespace {

using Box = Progress::Game::GiftBoxesCustomList::Box;

class Cheats : public DebugTest {
protected:
    // The weekly-mission manager draws the week's missions; these stand in for them.
    Cheats() {
        OpenLock();
        for (int target : {5, 10, 20})
            Progress::weeklyMission().Missions.push_back({.Target = target});
    }

    // Opens the window and presses one row, as a developer does.
    void Press(std::string_view caption) {
        GameCheats::Show();
        RunFrames();
        TapButton(caption);
    }

    static ModalWindow& Host() { return ModalWindow::instance(); }

    // The window is up when it has been built, is the host's active dialog and has an active node.
    // The test for -1 must come first: ActiveWindow is also -1 when nothing is up, so the two
    // would compare equal and DialogNode would be asked for a dialog that does not exist.
    static bool IsWindowUp() {
        const int id = GameCheats::cheatsWindowID();
        return id != -1 && Host().ActiveWindow() == id && Host().DialogNode(id)->IsActive();
    }
};

TEST_F(Cheats, TheWindowIsBuiltOnceAndWaitsBehindAnotherDialog) {
    // The number of rows is pinned here, so adding or removing a row means changing it too.
    EXPECT_EQ(std::ssize(CheatRows()), 43);
    GameCheats::Show();
    RunFrames();
    const int built = GameCheats::cheatsWindowID();
    ASSERT_TRUE(IsWindowUp());
    TapButton("Stars +5"); // runs the row, and closes the window
    EXPECT_FALSE(IsWindowUp());

    // With a null action the button does nothing but close its dialog, which is all that is needed
    // to let the next one up.
    const ButtonInfo ok{"OK", nullptr};
    Host().Show("Another question", std::span(&ok, 1));
    GameCheats::Show();
    RunFrames();
    // The same ID shows that the second Show queued the window built earlier and made no new one.
    // It comes up as soon as the other dialog is closed.
    EXPECT_EQ(GameCheats::cheatsWindowID(), built);
    EXPECT_FALSE(IsWindowUp());
    TapButton("OK");
    EXPECT_TRUE(IsWindowUp());
}

TEST_F(Cheats, NothingOpensWhileTheLockIsShut) {
    Game::Instance().countDebugLockTaps = 0;
    GameCheats::Show();
    // With the lock shut, Show stops so early that not even the dialog host is made.
    EXPECT_FALSE(ModalWindow::Exists());
}

TEST_F(Cheats, TheRowsChangeTheProgressInPlace) {
    Progress::Game& game = Progress::game();
    Progress::WeeklyMission& week = Progress::weeklyMission();
    // A copy taken before the first row, while `game` refers to the live record; the checks
    // compare the two.
    const Progress::Game before = game;
    // A fixed time far from the earliest date, so that steps back give exact results: ten hours
    // earlier is 02:00 on the same day, and one day earlier is 12:00 on 28 February.
    const DateTime start = DateTime::From({2026, 3, 1, 12, 0});
    for (auto& mission : week.Missions)
        mission.StartTime = start;
    game.TimeLastCollected_DailyBonus = start;

    struct Row {
        const char* Caption;
        // Called only after the row has been pressed, so the lambda reads the state as the row
        // left it.
        std::function<bool()> Holds;
    };
    // The rows run in this order on one progress, so many checks build on the rows above them.
    // Stars grow by 500, 50 and 5 and end 555 above the start. Alloy and Energycell reach 999999 +
    // 99999 = 1099998 over two rows. The gift boxes number 1, 2, 3 and then 23, so the combined
    // row adds 20 and puts a golden one last, at index 22. Moving, adding or dropping a row can
    // mean reworking the numbers after it.
    const Row rows[] = {
        {"Ruby ADD", [&] { return game.Currency == before.Currency + 9999999; }},
        {"resources+stars", [&] { return game.Electronics == 999999 && game.Stars == before.Stars + 500; }},
        {"Resources ADD", [&] { return game.Alloy == 999999 + 99999 && game.Energycell == 999999 + 99999; }},
        {"Stars +50", [&] { return game.Stars == before.Stars + 550; }},
        {"Stars +5", [&] { return game.Stars == before.Stars + 555; }},
        {"TutorSkip",
         [&] {
             // the kidnapping counts as seen, but the friends' return on the map is still to come
             return game.Tutorial_StateID == 99 && game.Tutorial_StartLevel_Compleate &&
                    game.Tutorial_Players_CinematicShowed && !game.Tutorial_Players_CinematicAtMapShowed;
         }},
        {"BOX Gold", [&] { return game.GiftBoxes.Count() == 1 && game.GoldenKeys == before.GoldenKeys + 1; }},
        {"+ Golden Box", [&] { return game.GiftBoxes.Count() == 2 && game.GiftBoxes[1] == Box::Golden; }},
        {"+ Silver Box", [&] { return game.GiftBoxes.Count() == 3 && game.GiftBoxes[2] == Box::Silver; }},
        {"+4Sil_1GoldBox and keys",
         [&] { return game.GiftBoxes.Count() == 23 && game.GiftBoxes[22] == Box::Golden && game.SilverKeys == 999; }},
        {"GnrBox B2", [] { return Progress::levels().BoxOnLevel_Active && Progress::levels().BoxOnLevel_Level == 2; }},
        {"Week_New", [&] { return week.TimeStart_Week == DateTime{}; }},
        {"Week_DayNext", [&] { return week.Missions[0].StartTime == start - TimeSpan::FromHours(10); }},
        {"Week_DayCompleate", [&] { return week.Missions[0].Compleate && week.Missions[0].Current > 0; }},
        {"Daily_ServerTime", [&] { return game.UseDateTimeServer != before.UseDateTimeServer; }},
        {"Daily_Next_day", [&] { return game.TimeLastCollected_DailyBonus == start - TimeSpan::FromDays(1); }},
        {"SkipTime_Shop", [] { return Progress::premShop().StartTime < DateTime::UtcNow(); }},
        {"Show TutLogs", [] { return *Game::isCanShowTutorialLogs; }},
        {"TimeStep 0.04", [] { return Time::PhysicsStep() == 0.04f; }},
        {"TimeStep 0.03", [] { return Time::PhysicsStep() == 0.03333f; }},
        {"TimeStep 0.02", [] { return Time::PhysicsStep() == 0.02f; }},
        {"Shadow Off", [] { return Quality::Current().Level == 0; }},
        {"Shadow On", [] { return Quality::Current().Level == 1; }},
    };
    for (const Row& row : rows) {
        Press(row.Caption);
        // A failing row is named by its caption and the rest still run, though a wrong total can
        // make later rows fail with it.
        EXPECT_TRUE(row.Holds()) << row.Caption;
    }
}

TEST_F(Cheats, LevelsAndTheCinemaOpenAndFinishedLevelsStartOver) {
    Progress::Levels::PackClass::LevelClass& first = *Progress::levels().GetLevel(1, 1);
    // Stage 5 and three stars are put in so that the zeros below show a level being reset, not
    // just one that was never played.
    first.StageCurrent = 5;
    first.StarsCurrent = 3;
    Press("Levels open");
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelsConfig::LevelClass& level : pack.Levels) {
            const auto* saved = Progress::levels().GetLevel(pack.Pack, level.Level);
            // Each level in the config needs a saved record. The assertion stops the test before a
            // null one is read.
            ASSERT_TRUE(saved);
            EXPECT_TRUE(!saved->Locked && saved->InUnLockedByCheat && saved->StageCurrent == 0 &&
                        saved->StarsCurrent == 0)
                << pack.Pack << "_" << level.Level;
        }
    }

    Press("Open Cinema");
    for (const auto& cinematic : Progress::cinema().cinematics)
        EXPECT_TRUE(cinematic.isUnlocked);
    // The row before set this stage to 0, so the 1 can only come from opening the cinema.
    EXPECT_EQ(Progress::levels().GetLevel(1, 5)->StageCurrent, 1);
}

// A reset empties the records' lists; the panels still on screen need them filled again at once.
TEST_F(Cheats, AResetStartsANewGameInTheSameSlotWithItsListsRepaired) {
    Progress::game().Currency = 12345;
    // The slot is set to 2 by hand, so that a reset falling back to slot 1 would be noticed.
    Progress::instance().curProgressSelected = 2;
    Press("RESET Pr");
    EXPECT_EQ(Progress::game().Currency, Progress::Game{}.Currency);
    EXPECT_EQ(Progress::instance().curProgressSelected, 2);
    EXPECT_FALSE(Progress::levels().Packs.empty());
    EXPECT_TRUE(Progress::levels().GetLevel(1, 1));
    EXPECT_FALSE(Progress::cars().List.empty());
}

// Pressed often enough, a step back would pass the first day that a date can hold.
TEST_F(Cheats, SteppingDatesBackStopsAtTheEarliestDate) {
    // From 25 hours above the earliest date, steps of ten hours leave 15, then 5, and the third
    // would pass it by 5, so it has to stop there. The daily bonus starts on the earliest date
    // itself, so its first step of a day is already held.
    for (auto& mission : Progress::weeklyMission().Missions)
        mission.StartTime = DateTime{} + TimeSpan::FromHours(25);
    Progress::game().TimeLastCollected_DailyBonus = DateTime{};
    for (int press = 0; press < 3; ++press) {
        Press("Week_DayNext");
        Press("Daily_Next_day");
    }
    EXPECT_EQ(Progress::weeklyMission().Missions[0].StartTime, DateTime{});
    EXPECT_EQ(Progress::game().TimeLastCollected_DailyBonus, DateTime{});
}

} // namespace
} // namespace gm
