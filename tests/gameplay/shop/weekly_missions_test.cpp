#include "engine/animation/animator.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/weekly_missions/weekly_mission_row.h"
#include "gameplay/shop/weekly_missions/weekly_reward_line.h"
#include "gameplay/shop/weekly_missions_manager.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Manager = WeeklyMissions_Manager;
using Kind = Manager::Reward;
using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

// Two missions a complexity, each worth 10 points, and a week of 30 points.
class WeeklyMissions : public GameTest {
protected:
    WeeklyMissions() {
        auto& config = WeeklyMissionsConfig::instance();
        config.WeeklyMission_Points = 30;
        config.RewardsLine = {{10, Kind::SilverBox, 0, 1}, {20, Kind::UpgradeCar, 2, 3}};
        config.LastRewardsLine = {{30, Kind::UpgradeCar, 4, 5}, {30, Kind::GoldBox, 0, 1}};
        config.Missions.clear();
        const Manager::Type types[] = {Manager::Type::KillEnemies,  Manager::Type::WinStages,
                                       Manager::Type::BoxesOpen,    Manager::Type::Upgrades,
                                       Manager::Type::StarsCollect, Manager::Type::EatsKills};
        for (int id = 0; id < 6; ++id) {
            WeeklyMissionsConfig::Mission mission;
            mission.ID = id;
            mission.Type = types[id];
            mission.Complexity = Manager::Complexity(1 + id / 2);
            mission.Target = 2;
            mission.RewardPoints = 10;
            config.Missions.push_back(mission);
        }
        week.Missions.clear(); // those drawn at start-up come from the game's own templates
        manager.CheckTime();
    }

    // Completes every active mission by reporting its kind twice.
    void CompleteAll() {
        for (const auto& mission : week.Missions)
            for (int i = 0; i < 2; ++i)
                manager.AddMissionAction(mission.Type, 1);
    }

    Manager& manager = Manager::Instance();
    Progress::WeeklyMission& week = Progress::weeklyMission();
};

TEST_F(WeeklyMissions, AFreshWeekHasOneMissionOfEachComplexity) {
    ASSERT_EQ(week.Missions.Count(), 3);
    EXPECT_EQ(week.WeekCurrent, 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(week.Missions[std::size_t(i)].Complexity, Manager::Complexity(i + 1));
}

TEST_F(WeeklyMissions, AMissionPaysItsPointsOnceAndOnlyWhenComplete) {
    EXPECT_FALSE(manager.TakeMission(0));
    CompleteAll();
    EXPECT_TRUE(manager.TakeMission(0));
    EXPECT_FALSE(manager.TakeMission(0)); // the second press of a double tap
    EXPECT_FALSE(manager.TakeMission(7));
    EXPECT_EQ(week.PointsCurrent, 10);
}

TEST_F(WeeklyMissions, AWeekIsPlayedToItsLastRewardAndEachRewardIsCreditedOnce) {
    Ref<RewardUnboxingController> presenter = Node::Create("presenter").Add<RewardUnboxingController>();
    RunFrames();
    CompleteAll();
    for (int i = 0; i < 3; ++i)
        manager.TakeMission(i);
    ASSERT_EQ(week.PointsCurrent, 30);
    EXPECT_TRUE(WeeklyRewardLine::IsExistReward());

    // The week-end step takes the two steps still waiting before it.
    EXPECT_TRUE(WeeklyRewardLine::TakeStep(2));
    EXPECT_FALSE(WeeklyRewardLine::TakeStep(2));
    EXPECT_FALSE(WeeklyRewardLine::TakeStep(0));
    EXPECT_EQ(Progress::game().GiftBoxes.Count(), 1) << "queued as it is won";
    // The box is shown in its turn with the cards, and its take queues no second one.
    for (int taken = 0; taken < 3; ++taken) {
        ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
        EXPECT_EQ(presenter->CurrentReward()->IsWonBox(), taken == 0);
        presenter->TakeRewardPress(false);
    }
    EXPECT_EQ(Progress::game().GiftBoxes.Count(), 1);
    ASSERT_TRUE(RunUntil([] { return !RewardUnboxingController::IsPresenting(); }));
    EXPECT_EQ(Progress::cars().GetCarInfo(2)->UpgradeCards_Count, 3);
    EXPECT_EQ(Progress::cars().GetCarInfo(4)->UpgradeCards_Count, 5);
    EXPECT_FALSE(WeeklyRewardLine::IsExistReward());

    // The next look starts a new week at once, with the next week-end reward.
    manager.CheckTime();
    EXPECT_EQ(week.WeekCurrent, 3);
    EXPECT_EQ(week.PointsCurrent, 0);
    EXPECT_EQ(week.WeekEndReward_Index, 1);
}

TEST_F(WeeklyMissions, ATakenMissionIsReplacedAfterItsReload) {
    CompleteAll();
    manager.TakeMission(0);
    const int taken = week.Missions[0].ID;
    manager.AddMissionAction(week.Missions[0].Type, 5);
    EXPECT_FLOAT_EQ(week.Missions[0].Current, 2); // a reloading mission counts nothing

    AdvanceClock(
        TimeSpan::FromHours(WeeklyMissionsConfig::instance().GetTimeByComplexity(Manager::Complexity::Easy) + 1));
    manager.CheckMissions();
    EXPECT_FALSE(week.Missions[0].Reload);
    manager.ReplaceMissions(Manager::Complexity::Easy, 0, false);
    EXPECT_NE(week.Missions[0].ID, taken);
    EXPECT_EQ(week.Missions.Count(), 3);
}

// A reload that ended while the window was shut shows its new mission as it is; one that ends in view swaps it in.
TEST_F(WeeklyMissions, OnlyAReloadEndingInViewSwapsTheRow) {
    for (auto& mission : WeeklyMissionsConfig::instance().Missions)
        mission.Description = "Win stages"; // a text the row can show
    Node& node = Node::Create("row");
    auto& row = node.Add<Map_UI_WeeklyMission_Mission>();
    row.StateAnimator = node.Add<Animator>();
    CompleteAll();
    manager.TakeMission(0);
    const int taken = week.Missions[0].ID;
    AdvanceClock(
        TimeSpan::FromHours(WeeklyMissionsConfig::instance().GetTimeByComplexity(Manager::Complexity::Easy) + 1));
    manager.CheckMissions();
    row.Init(0, {}, {}, {});
    EXPECT_NE(week.Missions[0].ID, taken) << "replaced as the row is filled";
    EXPECT_FALSE(row.StateAnimator->GetBool(AnimId("is_SWAP")));
    row.ReInit(true);
    EXPECT_TRUE(row.StateAnimator->GetBool(AnimId("is_SWAP")));
}

// Start-up brings the week up to date once the clock is set, so the session's first report counts: on a fresh save,
// and after a week that ran out while the game was closed.
using WeeklyMissionsAtStartUp = SavedGameTest;

TEST_F(WeeklyMissionsAtStartUp, AreReadyForTheFirstReport) {
    ASSERT_EQ(Progress::weeklyMission().Missions.Count(), 3) << "a fresh save";
    const Progress::WeeklyMission::Mission first = Progress::weeklyMission().Missions[0];
    Manager::Instance().AddMissionAction(first.Type, 1);
    RestartGame(TimeSpan::FromDays(8));
    const auto& week = Progress::weeklyMission();
    ASSERT_EQ(week.Missions.Count(), 3);
    EXPECT_FLOAT_EQ(week.Missions[0].Current, 0) << "the new week's missions";
    EXPECT_LT(Game::timeNow() - week.TimeStart_Week, TimeSpan::FromMinutes(1));
}

} // namespace
} // namespace gm
