// The map's windows of the shop: the weekly missions and where they lead, and the offers' badge.

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"
#include "gameplay/shop/map_ui_weekly_mission.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/weekly_missions/weekly_mission_row.h"
#include "gameplay/shop/weekly_missions/weekly_top_rewards.h"

namespace gm {
namespace {

using Kind = WeeklyMissions_Manager::Reward;

// A week whose first step gives a silver box and whose second a car, with points for both.
class WeeklyWindow : public MapTest {
protected:
    WeeklyWindow() {
        auto& config = WeeklyMissionsConfig::instance();
        config.WeeklyMission_Points = 300;
        config.RewardsLine = {{10, Kind::SilverBox, 0, 1}, {20, Kind::Car, kCar, 1}};
        OpenMap();
        Progress::weeklyMission().PointsCurrent = 20;
        ui().CategoryPress(Map_CateroriesEnum::Types::missions);
        RunFrames(2);
    }

    static constexpr int kCar = 2;

    static bool BarShown() {
        return ui().Categories->ShowAnimator->GetBool(GameConstants::instance().AnimatorParam_IsOn);
    }
};

TEST_F(WeeklyWindow, ABoxOfTheWeekComesOverTheWindowWhichStaysOpen) {
    ui().WeeklyMission->CheckReward_WeekProgress(0);
    RunFrames(2);
    EXPECT_EQ(Progress::game().GiftBoxes.Count(), 1);
    EXPECT_FALSE(RewardUnboxingController::IsPresenting());
    EXPECT_TRUE(Map_UI_GiftBox_Presentation::Instance()->IsShown());
    EXPECT_TRUE(ui().WeeklyMission->IsShowed());
    EXPECT_EQ(*Game::currentState, Game::GameState::WeeklyMissions);
    EXPECT_TRUE(BarShown());
}

TEST_F(WeeklyWindow, ACarOfTheWeekGivesTheBarBackAndOpensTheGarageOnIt) {
    ui().WeeklyMission->CheckReward_WeekProgress(1);
    EXPECT_FALSE(BarShown()) << "the stage has the screen";
    const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    presenter->TakeRewardPress(false);
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(Progress::cars().IsOwned(kCar));
    ASSERT_TRUE(RunUntilScene("garage_v5"));
    EXPECT_EQ(Progress::game().CurrentCarId, kCar);
}

// The week-end's box goes to the queue under its pop-up and leaves the line up, ticked: no countdown to a week that
// begins as soon as the window is opened again.
TEST_F(WeeklyWindow, AWeekEndBoxLeavesTheLineUpUntilTheNextOpeningBeginsTheWeek) {
    WeeklyMissionsConfig::instance().LastRewardsLine = {{300, Kind::GoldBox, 0, 1}};
    auto& week = Progress::weeklyMission();
    week.PointsCurrent = 300;
    week.WeekEndReward_Index = 0;
    for (int step = 0; step < 2; ++step)
        week.GetRewardByIndex(step)->IsGated = true;
    Map_UI_WeeklyMission& window = *ui().WeeklyMission;
    window.CheckReward_WeekProgress(2);
    RunSeconds(0.5f);
    ASSERT_TRUE(week.WeekEnd_RewardGated);
    EXPECT_EQ(Progress::game().GiftBoxes.Count(), 1);
    EXPECT_TRUE(window.IsShowed());
    EXPECT_TRUE(window.WeeklyMission_TopRewards->node().IsActive());
    EXPECT_FALSE(window.NextMissionIn_Obj->IsActive());

    ui().CategoryPress(Map_CateroriesEnum::Types::none);
    ui().CategoryPress(Map_CateroriesEnum::Types::missions);
    RunFrames(2);
    EXPECT_FALSE(week.WeekEnd_RewardGated) << "the next week";
    EXPECT_EQ(week.PointsCurrent, 0);
    EXPECT_TRUE(window.WeeklyMission_TopRewards->node().IsActive());
}

// The upgrades are made on a car of the car list: the garage opens there, on the car being driven.
TEST_F(WeeklyWindow, TheUpgradesGoToOpensTheGarageOnTheDrivenCar) {
    ui().WeeklyMission->GoTo_Press(WeeklyMissions_Manager::Type::Upgrades);
    ASSERT_TRUE(RunUntilScene("garage_v5"));
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    ASSERT_TRUE(RunUntil([&] { return garage->LastOpennedCategory != CategrEnum::Types::none; }, 5));
    EXPECT_EQ(garage->LastOpennedCategory, CategrEnum::Types::cars);
}

// A mission played in a level leads to the briefing of the level selected on the planet; one of civilians leads
// nowhere, and the window stays.
TEST_F(WeeklyWindow, AnInLevelMissionsGoToOpensTheSelectedLevelsBriefing) {
    Map_UI_WeeklyMission& window = *ui().WeeklyMission;
    window.GoTo_Press(WeeklyMissions_Manager::Type::KillCivils);
    RunSeconds(0.5f);
    EXPECT_TRUE(window.IsShowed());
    EXPECT_FALSE(ui().Brieffing->IsShowed());

    window.GoTo_Press(WeeklyMissions_Manager::Type::KillEnemies);
    RunSeconds(1.5f);
    EXPECT_FALSE(window.IsShowed());
    EXPECT_TRUE(ui().Brieffing->IsShowed());
    EXPECT_EQ(*Game::currentState, Game::GameState::Map);
}

// A taken mission waits in its row: through the take's moment, at once when the window opens on it again, and until
// the wait's end brings the next mission in.
TEST_F(WeeklyWindow, ATakenMissionWaitsInItsRowForTheNextOne) {
    for (auto& reload : WeeklyMissionsConfig::instance().TimesToReload)
        reload.Hours = 6;
    auto& mission = Progress::weeklyMission().Missions[0];
    mission.Current = float(mission.Target);
    mission.Compleate = true;
    const auto reopen = [this] {
        ui().CategoryPress(Map_CateroriesEnum::Types::none);
        ui().CategoryPress(Map_CateroriesEnum::Types::missions);
        RunFrames(2);
    };
    reopen();
    const Map_UI_WeeklyMission_Mission& row = *ui().WeeklyMission->Missions[0];
    const auto waiting = [&] { return row.StateAnimator->IsIn(AnimId("dailyMission_COMPLETED_TIMER")); };
    const auto waitShown = [] {
        return std::ranges::any_of(VisibleTexts(),
                                   [](const std::string& text) { return text.starts_with("NEXT MISSION IN 5H 59M"); });
    };
    ASSERT_FALSE(waiting());
    row.TakeReward_Btn->OnClick.Fire();
    RunSeconds(0.2f);
    EXPECT_FALSE(waiting()) << "the take's moment";
    RunSeconds(0.2f);
    EXPECT_TRUE(waiting());
    EXPECT_TRUE(waitShown());

    reopen();
    EXPECT_TRUE(waiting());
    EXPECT_TRUE(waitShown());

    const int taken = mission.ID;
    AdvanceClock(TimeSpan::FromHours(6));
    RunSeconds(1.5f);
    EXPECT_NE(Progress::weeklyMission().Missions[0].ID, taken);
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(waitShown());
}

// The map's start, its offers column and its category bar each rebuild the badge, all in the map's first frame.
TEST_F(MapTest, TheOffersBadgeMovesOnByOneOfferAtEachVisitOfTheMap) {
    GameConstants::instance().needStarsToCanShowSpecOffers = 0;
    for (ShopItemType offer : {ShopItemType::weevil_Pack, ShopItemType::bigfoot_pack, ShopItemType::railhog_pack}) {
        Progress::premShop().TryAddProgressSpecOffer(offer);
        Progress::premShop().GetItemVisual_SpecOfferByType(offer)->isShowedAsNewSpecOffer = true; // no pop-up
    }
    Progress::premShop().specOffer_smallIcon_lastIndex = 0;
    OpenMap();
    const Map_UI_SpecOffer_Small_Controller& badge = *Map_UI_SpecOffer_Small_Controller::Instance();
    ASSERT_EQ(badge.Offers().size(), 3u);
    EXPECT_EQ(Progress::premShop().specOffer_smallIcon_lastIndex, 1);
    EXPECT_EQ(badge.OfferOnShow(), badge.Offers()[1]);
}

} // namespace
} // namespace gm
