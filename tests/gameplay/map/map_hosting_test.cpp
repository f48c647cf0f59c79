// The windows that open over the map, and the map's tutorial steps, played by the pointer on the real map.

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "gameplay/config/cinema_config.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/garage/garage_car_platform.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_cars.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/map_ui_markers_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/tutorial/map_ui_cinema.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {
namespace {

class MapHosting : public MapTest {
protected:
    using RewardType = RewardUnboxingController::RewardType;

    // A fresh bonus cycle: today's day is the first.
    static void RestartDailyBonus() {
        Progress::Game& game = Progress::game();
        if (!game.DailyBonusArrs_Indexes.empty())
            game.DailyBonusArrs_Indexes.begin()->LastIndexCollectedBonus = -1;
        game.DaysCollected_DailyBonus = 0;
    }

    void TapFirstDay() {
        const Rect tile = ui().DailyBonus->UI_ItemDailyBonuses.front()->node().Get<Widget>()->ScreenRect();
        person.TapAt((tile.Min + tile.Max) / 2);
        RunSeconds(0.5f);
    }

    static bool ShopShown() { return Map_PremiumShop::Instance() && Map_PremiumShop::Instance()->IsShown(); }
};

TEST_F(MapHosting, TheShopOpensFromTheBarAndTheTopPaneAndCloses) {
    OpenMap();
    for (const char* opener : {"SHOP", "Shop_Btn"}) {
        person.Tap(opener);
        RunSeconds(0.6f);
        EXPECT_TRUE(ShopShown()) << opener;
        person.Tap("close");
        RunSeconds(0.6f);
        EXPECT_FALSE(ShopShown()) << opener;
        EXPECT_EQ(*Game::currentState, Game::GameState::Map) << opener;
    }
}

TEST_F(MapHosting, ADayOfTheBonusIsTakenAndShown) {
    RestartDailyBonus();
    // A box would only join the queue; rubies are shown on the stage.
    auto& first = DailyBonusConfig::Instance().DailyBonusesList.front().ListProgressiveDailyBonuses.front();
    first.BonusType = RewardKind::Ruby;
    first.Count = 250;
    const int rubies = Progress::game().Currency;
    OpenMap();
    const Node& mark = *map().markersController->markerBtnDailyBonusGO;
    EXPECT_TRUE(mark.IsActiveSelf()) << "today's bonus waits";
    person.Tap("DAILY_open");
    RunSeconds(0.6f);
    ASSERT_TRUE(ui().DailyBonus->IsShowed());
    EXPECT_TRUE(UI_TopPane::Instance()->Resources_Obj->IsActive()) << "the rubies count up in sight";
    TapFirstDay();
    EXPECT_EQ(Progress::game().DaysCollected_DailyBonus, 1);
    EXPECT_FALSE(mark.IsActiveSelf()) << "and is taken";
    EXPECT_EQ(Progress::game().Currency, rubies + 250);
    EXPECT_FALSE(RewardUnboxingController::IsPresenting()) << "the day's reward stands large in the window first";
    ASSERT_TRUE(RunUntil([] { return RewardUnboxingController::IsPresenting(); }, 3)) << "then goes to the stage";
    RunSeconds(1.5f);
    const Ref<RewardUnboxingController> presenter = RewardUnboxingController::Instance();
    EXPECT_NE(presenter->TextMesh_Count->Text().find("250"), std::string::npos) << presenter->TextMesh_Count->Text();
    TapFirstDay();
    EXPECT_EQ(Progress::game().DaysCollected_DailyBonus, 1) << "a day once";
}

// The stage is drawn over the map's picture and under its interface, so nothing of the map stays up with it, and what
// went comes back as it was once the reward is taken.
TEST_F(MapHosting, AStageOnTheMapHasOnlyItsTakeToPress) {
    OpenMap();
    const Ref<Node> centring = ui().CentringOnMap;
    ASSERT_TRUE(centring && centring->IsActiveSelf());
    RewardUnboxingController::Instance()->GiveAndShowRewardResource(RewardType::Alloy, 5, true);
    RunSeconds(1.5f);
    EXPECT_FALSE(centring->IsActiveSelf());
    EXPECT_FALSE(person.CanPress("SHOP")) << "the bar";
    person.Tap("TAKE");
    ASSERT_TRUE(RunUntil([] { return !RewardUnboxingController::IsPresenting(); }));
    EXPECT_TRUE(centring->IsActiveSelf());
}

// A car taken on the map is owned, driven, and waiting on the garage's turntable, selected in its list.
TEST_F(MapHosting, ACarTakenOnTheMapIsTheGaragesCarOnArrival) {
    constexpr int kCar = 3;
    OpenMap();
    RewardUnboxingController::Instance()->GiveAndShowRewardCar(kCar);
    RunSeconds(1);
    person.Tap("TAKE");
    ASSERT_TRUE(RunUntil([] {
        const Ref<Garage_Controller> garage = Garage_Controller::Instance();
        return garage && garage->LastOpennedCategory != CategrEnum::Types::none && !garage->UI->IsChangingCategory();
    }));
    EXPECT_TRUE(Progress::cars().GetCarInfo(kCar)->Buyed);
    EXPECT_EQ(Progress::game().CurrentCarId, kCar);
    const Garage_Controller& garage = *Garage_Controller::Instance();
    EXPECT_EQ(garage.LastOpennedCategory, CategrEnum::Types::cars);
    EXPECT_EQ(garage.UI->Cars->activeCarID(), kCar);
    EXPECT_EQ(garage.CarPlatform->CurrentCarID(), kCar);
}

TEST_F(MapHosting, EachWindowOfTheBarOpensAndClosesByItsCross) {
    Progress::levels().GetLevel(1, 5)->StarsCurrent = 1; // the cinema is open
    OpenMap();
    struct Case {
        const char* Opener;
        std::function<bool()> Shown;
    };
    const Case cases[] = {
        {"DAILY_open", [] { return ui().DailyBonus->IsShowed(); }},
        {"WEEKLY_open", [] { return *Game::currentState == Game::GameState::WeeklyMissions; }},
        {"CinemaSide_But", [] { return ui().Cinema->IsShowed(); }},
    };
    for (const Case& window : cases) {
        person.Tap(window.Opener);
        RunSeconds(0.6f);
        EXPECT_TRUE(window.Shown()) << window.Opener;
        person.Tap("close");
        RunSeconds(0.6f);
        EXPECT_FALSE(window.Shown()) << window.Opener;
        EXPECT_EQ(*Game::currentState, Game::GameState::Map) << window.Opener;
    }
}

// The side bar's way in comes with the building, once level 1_5 has a star.
TEST_F(MapHosting, TheCinemasFirstPanelIsShownAndCreditedOnItsTake) {
    OpenMap();
    EXPECT_FALSE(person.CanPress("CinemaSide_But")) << "the cinema is still shut";
    Progress::levels().GetLevel(1, 5)->StarsCurrent = 1;
    OpenMap();
    const auto& panel = CinemaConfig::instance().Panels.at(0).Rewards.at(Progress::cinema().RewardsIndex[0]);
    ASSERT_EQ(panel.Type, RewardKind::Ruby);
    const int rubies = Progress::game().Currency;
    person.Tap("CinemaSide_But");
    RunSeconds(0.6f);
    ui().Cinema->TakeVideoReward(true); // as the panel's video ends
    RunSeconds(1.5f);
    ASSERT_TRUE(RewardUnboxingController::IsPresenting());
    EXPECT_EQ(Progress::game().Currency, rubies) << "credited on the take";
    person.Tap("TAKE");
    RunSeconds(2);
    EXPECT_EQ(Progress::game().Currency, rubies + panel.RewardCount);
    EXPECT_EQ(Progress::cinema().CollectedPanelsCount, 1);
}

// After the first level: the daily bonus button, the first day, then the garage button, each one step on.
TEST_F(MapHosting, TheTutorialStepsGoOnAtTheMapsButtons) {
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = tutorial::kDailyBonus;
    OpenMap();
    int& step = Game::Instance().Tutorial_StateID;
    EXPECT_EQ(step, 7);
    person.Tap("DAILY_open");
    RunSeconds(0.6f);
    EXPECT_EQ(step, 8);
    TapFirstDay();
    EXPECT_EQ(step, 9);
    EXPECT_EQ(Progress::game().DaysCollected_DailyBonus, 1);
    RunSeconds(1.5f); // the first day is a box, which joins the queue with no presentation
    EXPECT_FALSE(ui().DailyBonus->IsShowed()) << "the step closes the bonus by itself";
    person.Tap("GARAGE_open");
    EXPECT_EQ(step, 10);
}

// The first stage: the level's tap opens the briefing, and Play goes on.
TEST_F(MapHosting, TheFirstLevelsStepsGoOnAtItsTapAndAtPlay) {
    Progress::game().Tutorial_StateID = Game::Instance().Tutorial_StateID = tutorial::kFirstStage;
    OpenMap();
    int& step = Game::Instance().Tutorial_StateID;
    person.TapAt(ScreenPointOf(1, 1));
    RunSeconds(0.6f);
    EXPECT_EQ(step, 6);
    person.Tap("PlayLevel_But");
    EXPECT_EQ(step, 7);
}

} // namespace
} // namespace gm
