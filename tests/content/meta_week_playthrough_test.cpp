// A week of the game between levels, played by a finger, with the game quit and started again a day later each time.

#include "content/meta_playthrough.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/services/server_config_manager.h"
#include "gameplay/shop/daily_bonus/daily_bonus_rules.h"
#include "gameplay/shop/map_ui_weekly_mission.h"
#include "gameplay/shop/offers/panel_new_spec_offer.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/shop/weekly_missions/weekly_mission_row.h"
#include "gameplay/shop/weekly_missions/weekly_reward_line.h"
#include "gameplay/shop/weekly_missions/weekly_top_rewards.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {
namespace {

TEST_F(MetaWeek, SevenDailyBonusesAreTakenOneADayAndTheCommonItemsAreDrawnAnew) {
    OpenMap();
    const DateTime firstDraw = Progress::premShop().StartTime;
    int expectedRubies = Progress::game().Currency;
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        const auto* bonus = DailyBonusRules::OfferedBonus(day);
        // The map may open the bonus by itself when one is waiting.
        if (Game::currentState != Game::GameState::DailyBonus)
            person.Tap("DAILY");
        RunSeconds(0.6f);
        const Ref<Button> today = ui().DailyBonus->UI_ItemDailyBonuses[std::size_t(day - 1)]->Btn;
        Press(today);
        person.TapAt(today->node().Get<Widget>()->ScreenRect().Center()); // a double tap
        RunSeconds(2); // the day's reward stands large in the window, then goes to the stage
        TakeEverything();
        EXPECT_EQ(Progress::game().DaysCollected_DailyBonus, day);
        if (bonus && bonus->BonusType == DailyBonusRules::Bonus::Type::Ruby)
            expectedRubies += bonus->Count;
        EXPECT_EQ(Progress::game().Currency, expectedRubies);
        NextDay();
    }
    // A draw may repeat the last one by chance: it is its date that tells.
    EXPECT_EQ(Progress::premShop().Resources_CommonItems.size(), 4u);
    EXPECT_GE((Progress::premShop().StartTime - firstDraw).TotalHours(), 24 * 6)
        << "a week of days draws the common items anew";
}

// The daily car, owned already by the time its day comes, gives its cards instead, which fly out on the stage.
TEST_F(MetaWeek, TheDayOfACarOwnedAlreadyGivesItsCardsOnTheStage) {
    const auto& days = DailyBonusConfig::Instance().DailyBonusesList;
    const auto& car = days.back().ListProgressiveDailyBonuses.front();
    ASSERT_EQ(car.BonusType, DailyBonusRules::Bonus::Type::Car);
    OpenMap();
    auto& game = Progress::game();
    game.DaysCollected_DailyBonus = int(days.size()) - 1;
    game.TimeLastCollected_DailyBonus = Game::timeNow() - TimeSpan::FromDays(1);
    Progress::cars().GetCarInfo(car.Id)->Buyed = true;
    const int cards = Progress::cars().GetCarInfo(car.Id)->UpgradeCards_Count;

    person.Tap("DAILY");
    RunSeconds(0.6f);
    Press(ui().DailyBonus->UI_ItemDailyBonuses.back()->Btn);
    ASSERT_TRUE(RunUntil([] { return RewardUnboxingController::IsPresenting(); }, 3));
    const auto presenter = RewardUnboxingController::Instance();
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }, 3));
    EXPECT_EQ(presenter->CurrentReward()->Type, GiftBoxesConfig::GiftBox::Reward::Type::Card_UPG_Car);
    TakeEverything();
    EXPECT_EQ(Progress::cars().GetCarInfo(car.Id)->UpgradeCards_Count, cards + 6);
    EXPECT_EQ(game.DaysCollected_DailyBonus, int(days.size()));
    EXPECT_TRUE(ui().DailyBonus->IsShowed()) << "the window comes back once the cards are taken";
}

// Each day the missions on show are played, then their points and the line's steps are taken by their buttons.
TEST_F(MetaWeek, AWeekOfMissionsIsPlayedToItsLastRewardAndEachStepIsTakenOnce) {
    OpenMap();
    WeeklyMissions_Manager::Instance().CheckTime();
    const int boxes = Progress::game().GiftBoxes.Count();
    const int week = Progress::weeklyMission().WeekCurrent;
    for (int day = 1; day <= 10 && Progress::weeklyMission().WeekCurrent == week; ++day) {
        SCOPED_TRACE(day);
        // A look at the day's missions, which replaces those whose reload is over; then they are played.
        person.Tap("WEEKLY");
        RunSeconds(0.6f);
        person.Back();
        RunSeconds(0.6f);
        if (Progress::weeklyMission().WeekCurrent != week)
            break; // the look began the next week, the week-end being taken
        for (const auto& mission : Progress::weeklyMission().Missions)
            WeeklyMissions_Manager::Instance().AddMissionAction(mission.Type, float(mission.Target));
        person.Tap("WEEKLY");
        RunSeconds(0.6f);
        const auto& panel = *ui().WeeklyMission;
        for (std::size_t row = 0; row < panel.Missions.size(); ++row)
            if (WeeklyMissions_Manager::Instance().CanTakeMission(int(row))) {
                const int points = Progress::weeklyMission().PointsCurrent;
                const Ref<Button> take = panel.Missions[row]->TakeReward_Btn;
                Press(take);
                person.TapAt(take->node().Get<Widget>()->ScreenRect().Center());
                EXPECT_GT(Progress::weeklyMission().PointsCurrent, points);
                EXPECT_FALSE(WeeklyMissions_Manager::Instance().CanTakeMission(int(row))) << "paid twice";
            }
        const auto& slots = panel.WeeklyMission_TopRewards->Rewards;
        for (std::size_t step = 0; step < slots.size(); ++step) {
            const Ref<Button> take = slots[step]->btnTakeReward;
            if (WeeklyRewardLine::IsExistReward() && take->node().IsActive() && take->CanAct()) {
                Press(take);
                TakeEverything();
                if (Game::currentGameScene != Game::Scenes::Map)
                    break; // a car is shown in the garage
            }
        }
        NextDay();
    }
    EXPECT_NE(Progress::weeklyMission().WeekCurrent, week) << "the week-end reward was never taken";
    for (const auto& step : Progress::weeklyMission().Rewards)
        EXPECT_FALSE(step.IsGated) << "a new week starts with its line untaken";
    // Both silver boxes of the line reached the queue, and no more; the first week-end gives its car.
    EXPECT_EQ(Progress::game().GiftBoxes.Count(), boxes + 2);
    const auto& weekEnd = WeeklyMissionsConfig::instance().LastRewardsLine.front();
    if (weekEnd.Type == WeeklyMissions_Manager::Reward::Car)
        EXPECT_TRUE(Progress::cars().GetCarInfo(weekEnd.RewardID)->Buyed);
}

// A taken mission counts down on its row, and once its wait is over a new one takes its place while the window is open.
TEST_F(MetaWeek, ATakenMissionWaitsOnItsRowAndIsReplacedThere) {
    OpenMap();
    person.Tap("WEEKLY");
    RunSeconds(0.6f);
    auto& week = Progress::weeklyMission();
    WeeklyMissions_Manager::Instance().AddMissionAction(week.Missions[0].Type, float(week.Missions[0].Target));
    auto& row = *ui().WeeklyMission->Missions[0];
    row.ReInit(false);
    const int taken = week.Missions[0].ID;
    Press(row.TakeReward_Btn);
    RunSeconds(1.5f);
    EXPECT_NE(row.TimerToReload_Text->Text().find(Localize("NEXT MISSION IN")), std::string::npos);
    EXPECT_FALSE(row.TakeReward_Btn->node().IsActive());
    EXPECT_FALSE(row.Skip_Btn->node().IsActive()) << "a taken mission cannot be skipped";

    AdvanceClock(TimeSpan::FromHours(week.Missions[0].HoursToOpen));
    RunSeconds(1.5f);
    EXPECT_NE(week.Missions[0].ID, taken);
    EXPECT_FALSE(week.Missions[0].RewardTaken);
    EXPECT_TRUE(row.Skip_Btn->node().IsActive());
}

// A mission with nowhere to go keeps its skip button in the column where every other row has it.
TEST_F(MetaWeek, ARowWithoutGoKeepsSkipInItsColumn) {
    OpenMap();
    auto& week = Progress::weeklyMission();
    // The row shows its template's kind, whichever mission the week drew.
    for (auto& model : WeeklyMissionsConfig::instance().Missions)
        if (model.ID == week.Missions[0].ID)
            model.Type = week.Missions[0].Type = WeeklyMissions_Manager::Type::KillCivils;
    person.Tap("WEEKLY");
    RunSeconds(0.6f);
    const auto& rows = ui().WeeklyMission->Missions;
    ASSERT_FALSE(rows[0]->Goto_Btn->node().IsActive());
    ASSERT_TRUE(rows[1]->Goto_Btn->node().IsActive());
    const auto skipX = [](const auto& row) {
        return row->Skip_Btn->node().template Get<Widget>()->ScreenRect().Center().x;
    };
    EXPECT_NEAR(skipX(rows[0]), skipX(rows[1]), 1);
    Press(rows[0]->Skip_Btn); // and a finger finds it there
}

// Go leaves the window for the briefing of the level in hand, where an in-level mission is played.
TEST_F(MetaWeek, GoOpensTheBriefingOfTheLevelInHand) {
    OpenMap();
    person.Tap("WEEKLY");
    RunSeconds(0.6f);
    const auto& rows = ui().WeeklyMission->Missions;
    const auto row =
        std::ranges::find_if(rows, [](const auto& mission) { return mission->Goto_Btn->node().IsActive(); });
    ASSERT_NE(row, rows.end());
    Press((*row)->Goto_Btn);
    RunSeconds(1.5f);
    EXPECT_FALSE(ui().WeeklyMission->IsShowed());
    EXPECT_TRUE(ui().Brieffing->IsShowed());
    EXPECT_EQ(Game::GameState(Game::currentState), Game::GameState::Map);
}

// The week-end taken, the game is quit; the next start begins the next week that day, with the missions in play.
TEST_F(MetaWeek, AWeekEndTakenBeforeAQuitStartsTheNextWeekOnTheDayOfTheRestart) {
    OpenMap();
    auto& week = Progress::weeklyMission();
    week.WeekEnd_RewardGated = true;
    const int weekNumber = week.WeekCurrent;
    std::vector<int> missions;
    for (const auto& mission : week.Missions)
        missions.push_back(mission.ID);

    NextDay(2);
    person.Tap("WEEKLY");
    RunSeconds(0.6f);
    EXPECT_EQ(Progress::weeklyMission().WeekCurrent, weekNumber + 1);
    EXPECT_LT((Game::timeNow() - Progress::weeklyMission().TimeStart_Week).TotalHours(), 1);
    std::vector<int> after;
    for (const auto& mission : Progress::weeklyMission().Missions)
        after.push_back(mission.ID);
    EXPECT_EQ(after, missions);
}

// The map wakes the window with it: the week and its missions are dated by the clock of that day, on the first start
// as after a week away, without the window being opened.
void ExpectWeekDatedToday() {
    const auto& week = Progress::weeklyMission();
    EXPECT_LT((Game::timeNow() - week.TimeStart_Week).TotalHours(), 1);
    ASSERT_EQ(week.Missions.Count(), 3);
    for (const auto& mission : week.Missions)
        EXPECT_LT((Game::timeNow() - mission.StartTime).TotalHours(), 1) << mission.ID;
}

TEST_F(MetaWeek, TheMapChecksTheWeekWhenItWakesTheWindow) {
    OpenMap();
    ExpectWeekDatedToday();
    NextDay(24 * 8);
    ExpectWeekDatedToday();
}

TEST_F(MetaWeek, AnOfferPopsUpOnceOnTheMapAndExpiresAfterItsTime) {
    GameConstants::instance().needStarsToCanShowSpecOffers = 0;
    ASSERT_TRUE(Progress::premShop().TryAddProgressSpecOffer(ShopItemType::weevil_Pack));
    const int hours = Progress::premShop().GetSpecOfferCached(ShopItemType::weevil_Pack)->hourToHide;
    OpenMap();
    const auto popUp = [] { return Map_PremiumShop::Instance()->specialOffersManager->pnlNewSpecOffer; };
    ASSERT_TRUE(RunUntil([&] { return popUp()->IsShowed(); }, 10));
    RunSeconds(popUp()->timeToCanCloseSpecOffer); // it cannot be closed at once
    Press(popUp()->btnHide);
    RunSeconds(0.5f);
    EXPECT_FALSE(popUp()->IsShowed());
    const auto badge = [] { return Map_UI_SpecOffer_Small_Controller::Instance(); };
    EXPECT_EQ(badge()->Offers(), std::vector{ShopItemType::weevil_Pack});

    NextDay(1);
    RunSeconds(1.5f);
    EXPECT_FALSE(popUp()->IsShowed()) << "it pops up once";
    EXPECT_TRUE(badge()->IsShown());

    NextDay(hours);
    RunSeconds(1.5f);
    EXPECT_TRUE(badge()->Offers().empty());
    EXPECT_FALSE(badge()->IsShown());
    for (const auto& tile : Map_PremiumShop::Instance()->specialOffersManager->Tiles())
        EXPECT_NE(tile->Type(), ShopItemType::weevil_Pack);
}

// Stars that reach an event bring its offer, which pops up and is taken from the pop-up by a double tap: once, and the
// pop-up lets the map go on.
TEST_F(MetaWeek, AnOfferThatStarsBringIsTakenOnceFromItsPopUp) {
    OpenMap();
    // The start-up asks the server for the events; with none it takes the game's own list.
    ServerConfigManager::Instance().TryLoadJSON_PremiumShopSpecOffers();
    RunSeconds(0.5f);
    ASSERT_FALSE(Progress::premShop().specOfferEventsCacheds.empty());
    Progress::game().Stars = 18;
    NextDay(1);
    const auto popUp = Map_PremiumShop::Instance()->specialOffersManager->pnlNewSpecOffer;
    ASSERT_TRUE(RunUntil([&] { return popUp->IsShowed(); }, 10));
    ASSERT_EQ(popUp->specOffer->Type(), ShopItemType::Car_Harvester);
    const Ref<Button> take = popUp->specOffer->But;
    Press(take);
    person.TapAt(take->node().Get<Widget>()->ScreenRect().Center());
    EXPECT_FALSE(popUp->IsShowed());
    const auto& bought = Progress::premShop().buyedSkus;
    EXPECT_EQ(std::ranges::count(bought, ShopItemType::Car_Harvester), 1);
    EXPECT_TRUE(Progress::cars().GetCarInfo(5)->Buyed);
    TakeEverything();

    NextDay(1);
    RunSeconds(1.5f);
    EXPECT_FALSE(Map_PremiumShop::Instance()->specialOffersManager->pnlNewSpecOffer->IsShowed());
    EXPECT_EQ(std::ranges::count(Progress::premShop().buyedSkus, ShopItemType::Car_Harvester), 1);
}

TEST_F(MetaWeek, VipTakenInTheShopStartsIsExtendedAndEndsAfterItsTime) {
    const int period = Progress::premShop().GetSpecOfferCached(ShopItemType::VIP)->hourToHide;
    ASSERT_GE(period, 24);
    OpenMap();
    person.Tap("SHOP");
    RunSeconds(1);
    Press(VipTile()->But);
    ASSERT_TRUE(Progress::game().VIP_Active);
    const DateTime started = Progress::game().VIP_BuyTime;
    RunSeconds(0.5f);
    Press(VipTile()->btnBuy_WhenActive);
    EXPECT_EQ(Progress::game().VIP_BuyTime, started.AddHours(period));

    NextDay(1.5 * period);
    EXPECT_TRUE(Progress::game().VIP_Active) << "two periods were taken";
    NextDay(period);
    EXPECT_FALSE(Progress::game().VIP_Active);
}

} // namespace
} // namespace gm
