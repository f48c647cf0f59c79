/*
 * Drives the level records of a save through their rules: stages and stars, the gates that keep a
 * level shut, the gift box waiting on the map and the daily rewards moving on. The fixture puts a
 * small configuration in place of the shared one, clears the level records and lets the game check
 * the result, so that the lookups by pack and level find something. A test then acts through
 * `levels` and looks for the effect there, in the `game` record, or in what the achievements and
 * the analytics were told.
 */
#include "gameplay/save/progress_levels.h"

#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/game_center.h"
#include "platform/achievements.h"
#include "platform/service_settings.h"
#include "support/game_test.h"

#include <fstream>

namespace gm {
namespace {

using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

// Pack 1 is four levels of three stages; the first opens the second.
class LevelsRecord : public SavedGameTest {
protected:
    LevelsRecord() {
        config = LevelsConfig();
        // Pack 0 has no levels; it fills index 0, so that `Packs[1]` is the pack numbered 1.
        config.Packs = {{.Pack = 0}, {.Pack = 1}};
        for (int number = 1; number <= 4; ++number) {
            auto& level = config.Packs[1].Levels.emplace_back();
            level.Level = number;
            level.Stages.resize(3);
        }
        config.Packs[1].Levels[0].LevelsToOpen = {{1, 2}};
        levels = {};
        // Comes last, when the new configuration is in place and the old records are gone. The
        // tests dereference what GetLevel returns without a check.
        game.CheckConfig();
    }

    LevelsConfig& config = LevelsConfig::Instance();
    Progress::Levels& levels = Progress::levels();
    Progress::Game& game = Progress::game();
};

TEST_F(LevelsRecord, EachStageGivesOneStarOnce) {
    // A reference into the live record, so each check below sees the state after the latest
    // completion.
    const auto& level = *levels.GetLevel(1, 1);
    EXPECT_TRUE(levels.CurentLevelComplete());
    EXPECT_FALSE(levels.GetLevel(1, 2)->Locked);
    EXPECT_EQ(level.StageCurrent, 1);
    EXPECT_TRUE(levels.CurentLevelComplete());
    EXPECT_FALSE(level.Complate);
    EXPECT_TRUE(levels.CurentLevelComplete());
    EXPECT_TRUE(level.Complate && level.LevelNextAnim);
    EXPECT_EQ(level.StageMax, 3);

    // With all three stars taken, replays go round the stages, 1, 2, 0, 1, while the call returns
    // false and both star counts stay at 3.
    for (const int nextStage : {1, 2, 0, 1}) {
        EXPECT_FALSE(levels.CurentLevelComplete());
        EXPECT_EQ(level.StageCurrent, nextStage);
    }
    EXPECT_EQ(game.Stars, 3);
    EXPECT_EQ(level.StarsCurrent, 3);
}

// What the analytics service has written, after the time of each line.
std::vector<std::string> AnalyticsEvents() {
    // A log that does not exist cannot be opened, and so reads as no events.
    std::ifstream file(ServiceSettings::DataFile("analytics-events.log"));
    std::vector<std::string> events;
    for (std::string line; std::getline(file, line);) {
        // In a line without a space, find gives npos and npos + 1 wraps to 0, so the line stays
        // whole.
        line = line.substr(line.find(' ') + 1);
        if (line.starts_with("event "))
            events.push_back(line.substr(6));
    }
    return events;
}

// Finds the entry whose title is the enumerator's name. The -1 tells an absent entry from one that
// stands at 0 steps.
int StepsOf(GameCenter::Ach ach) {
    for (const Achievements::Entry& entry : Achievements::Entries()) {
        if (entry.What.Title == EnumName(ach))
            return entry.Steps;
    }
    return -1;
}

TEST_F(LevelsRecord, EachStarIsToldToTheAchievementsAndTheWeekAndEveryFifthToTheAnalytics) {
    GameCenter::Init();
    // Starting from 3, the first completion makes 4 stars and reports nothing; the second makes 5
    // and is reported.
    game.Stars = 3;
    EXPECT_TRUE(levels.CurentLevelComplete());
    EXPECT_TRUE(AnalyticsEvents().empty()) << "the fourth star";
    EXPECT_TRUE(levels.CurentLevelComplete());
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"stars stars=5"});
    for (const GameCenter::Ach ach : {GameCenter::Ach::General, GameCenter::Ach::Champion})
        EXPECT_EQ(StepsOf(ach), 2) << EnumName(ach);
    const Progress::Game::Stat* week =
        game.Statistics.Find(&Progress::Game::Stat::Type, WeeklyMissions_Manager::Type::StarsCollect);
    // Stops the test here, as the next line reads through the pointer.
    ASSERT_TRUE(week);
    EXPECT_EQ(week->Value, 2);
}

TEST_F(LevelsRecord, EachGateAloneKeepsALevelShut) {
    auto& gated = config.Packs[1].Levels[1];
    gated.StarsToOpen = 5;
    gated.SilverKeyToUnlockLevel = 1;
    gated.BlockLevelID = 40;
    auto& block = levels.LockedBlocks.push_back({.ID = 40});
    // Each function opens or shuts one condition and leaves the others alone. Where there is a
    // number, it shuts by the smallest step: 4 stars where 5 are asked.
    const Action<bool> gates[] = {
        [&](bool open) { gated.IsLocked_ComingSoon = !open; },
        [&](bool open) { levels.GetLevel(1, 1)->StageCurrent = open ? 1 : 0; },
        [&](bool open) { game.Stars = open ? 5 : 4; },
        [&](bool open) { levels.GetLevel(1, 2)->IsUnlockedByKey = open; },
        [&](bool open) { block.IsUnlocked = open; },
    };
    // All gates are opened first, and each is opened again after its turn, so a shut level can be
    // put down to the one gate under test.
    for (const auto& setGate : gates)
        setGate(true);
    for (const auto& setGate : gates) {
        EXPECT_TRUE(levels.IsUnlockedLevel(1, 2));
        setGate(false);
        // `setGate` refers to the array element itself, so the difference of addresses is its
        // index.
        EXPECT_FALSE(levels.IsUnlockedLevel(1, 2)) << "gate " << &setGate - gates;
        setGate(true);
    }
    // A completed level stays open even with 0 of the 5 stars.
    game.Stars = 0;
    levels.GetLevel(1, 2)->Complate = true;
    EXPECT_TRUE(levels.IsUnlockedLevel(1, 2));
}

TEST_F(LevelsRecord, TheMapsBoxComesLivesWaitsAndMovesOn) {
    for (auto& level : levels.GetPack(1)->Levels)
        level.Complate = true;
    levels.GetLevel(1, 4)->IsKilledBoss = true; // and 1_1 was played last, which leaves 1_2 and 1_3
    // Holding a gift box is what makes the map's box wait between two visits; the end of the test
    // takes it away.
    game.GiftBoxes.Add(Box::Silver);
    EXPECT_FALSE(levels.TryGenerateGiftBoxOnLevel()) << "too few stars";

    game.Stars = config.BoxOnMap_StarsToStart;
    ASSERT_TRUE(levels.TryGenerateGiftBoxOnLevel());
    const int first = levels.BoxOnLevel_Level;
    // Counted from the first box: it is still there after 1.9 hours, gone at 5.9, and the next one
    // is out at 6.1.
    AdvanceClock(TimeSpan::FromHours(1.9));
    EXPECT_TRUE(levels.TryGenerateGiftBoxOnLevel());
    AdvanceClock(TimeSpan::FromHours(4));
    EXPECT_FALSE(levels.TryGenerateGiftBoxOnLevel());
    AdvanceClock(TimeSpan::FromHours(0.2));
    EXPECT_TRUE(levels.TryGenerateGiftBoxOnLevel());
    // The candidates are levels 2 and 3, so 5 - first is the other one.
    EXPECT_EQ(levels.BoxOnLevel_Level, 5 - first);

    // The hours part of a span of 25 hours is 1, so judging age by that part and not by the total
    // would keep the old box.
    AdvanceClock(TimeSpan::FromHours(25));
    EXPECT_TRUE(levels.TryGenerateGiftBoxOnLevel());
    EXPECT_EQ(levels.BoxOnLevel_Level, first) << "a box a day old is not an hour old";

    game.GiftBoxes.RemoveAt(0);
    AdvanceClock(TimeSpan::FromHours(2));
    EXPECT_TRUE(levels.TryGenerateGiftBoxOnLevel()) << "no wait for a player without boxes";
}

TEST_F(LevelsRecord, ANewDailyCycleMovesCollectedDaysOnUpToTheirLastReward) {
    // Three rewards have the indexes 0 to 2: day 1 goes from 0 to 1, day 2 is held at 2 instead of
    // 7, and day 3, with nothing collected, stays at 0.
    for (auto& day : DailyBonusConfig::Instance().DailyBonusesList)
        day.ListProgressiveDailyBonuses.resize(3);
    game.GetProgressDailyBonusArrByDayNumber(1)->LastIndexCollectedBonus = 0;
    game.GetProgressDailyBonusArrByDayNumber(2)->LastIndexCollectedBonus = 6;
    levels.ChangeToNextRewards_OnRestartDailyBonus();
    EXPECT_EQ(levels.GetCurIndextDailyBonusByDay(1), 1);
    EXPECT_EQ(levels.GetCurIndextDailyBonusByDay(2), 2);
    EXPECT_EQ(levels.GetCurIndextDailyBonusByDay(3), 0);
}

} // namespace
} // namespace gm
