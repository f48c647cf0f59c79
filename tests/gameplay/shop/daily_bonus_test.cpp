/*
 * Plays the daily bonus on a week of known rewards, from the press on a day to the reward shown by
 * the presenter. The fixture replaces the configured days and adds a bare panel and a presenter.
 * Tests press days, move the clock and take the presented reward, then compare the save with what
 * it held before. A reward is credited once, at the press or through the presenter, so the tests
 * read the balance again after the presentation.
 */
#include "content/panels/shop/shop_panels.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/daily_bonus/daily_bonus_rules.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Bonus = DailyBonusRules::Bonus;
using Type = Bonus::Type;

// Seven days: a box, rubies, alloy, a silver key, cards of car 2, car 0 (owned from the start) and rubies.
class DailyBonus : public GameTest {
protected:
    // Each day gets a list with a single bonus. CheckConfig follows once the new days are in
    // place, so that the save is checked against them.
    DailyBonus() {
        auto& days = DailyBonusConfig::Instance().DailyBonusesList;
        days.clear();
        // The second number is the count and the third the car or drone meant: {TicketUpgrade_Car,
        // 4, 2} is four cards for car 2.
        const Bonus week[] = {
            {Type::GiftBox_Golden, 1},       {Type::Ruby, 100}, {Type::Alloy, 12}, {Type::Key_Silver, 1},
            {Type::TicketUpgrade_Car, 4, 2}, {Type::Car, 1, 0}, {Type::Ruby, 300}};
        for (const Bonus& bonus : week)
            days.push_back({.ListProgressiveDailyBonuses = {bonus}});
        Progress::game().CheckConfig();
        panel = Node::Create("daily bonus").Add<UI_DailyBonus>();
        presenter = Node::Create("presenter").Add<RewardUnboxingController>();
        RunFrames();
    }

    Progress::Game& game = Progress::game();
    Ref<UI_DailyBonus> panel;
    Ref<RewardUnboxingController> presenter;
};

TEST_F(DailyBonus, SevenDaysAreTakenOneADayEachOnceAndAnOwnedCarDoesNotStopTheCycle) {
    const int rubies = game.Currency;
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        panel->Show();
        panel->OnPress_Day(day + 1); // out of turn
        panel->OnPress_Day(day);
        panel->OnPress_Day(day); // a double tap
        EXPECT_EQ(game.DaysCollected_DailyBonus, day);
        RunSeconds(2); // the large reward, then the stage for all but the box
        // Day 1 gives the box, which does not go through the presenter, so there is something to
        // take only from day 2 on.
        EXPECT_EQ(RewardUnboxingController::IsPresenting(), day > 1);
        if (RewardUnboxingController::IsPresenting()) {
            ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
            presenter->TakeRewardPress(false);
            ASSERT_TRUE(RunUntil([] { return !RewardUnboxingController::IsPresenting(); }));
        }
        // Twenty hours are too few; the four added after the check complete the 24 that open the
        // next day.
        AdvanceClock(TimeSpan::FromHours(20));
        EXPECT_FALSE(DailyBonusRules::CanTakeDay(day + 1));
        AdvanceClock(TimeSpan::FromHours(4));
    }
    EXPECT_EQ(game.GiftBoxes.Count(), 1);
    // 100 from day 2 and 300 from day 7. The double taps and the presentation must not add to
    // them.
    EXPECT_EQ(game.Currency, rubies + 400);
    EXPECT_EQ(game.Alloy, 12);
    EXPECT_EQ(game.SilverKeys, 1);
    EXPECT_EQ(Progress::cars().GetCarInfo(2)->UpgradeCards_Count, 4);
    EXPECT_EQ(Progress::cars().GetCarInfo(0)->UpgradeCards_Count, 6) << "the owned car's day gives its cards";
    EXPECT_EQ(game.RubiesCollected, 0) << "a gift is not collected in play";
    EXPECT_EQ(game.ResourcesCollected, 0);

    // A day later the cycle starts again, counted.
    panel->Hide(true);
    // The new cycle begins when the window is shown, not when the clock moves. The loop has
    // already let 24 hours pass since day 7, so showing it again is enough.
    panel->Show();
    EXPECT_EQ(game.DaysCollected_DailyBonus, 0);
    EXPECT_EQ(game.IndexDailyBonusCycle, 1);
    EXPECT_TRUE(DailyBonusRules::CanTakeDay(1));
}

// A day whose car or drone is owned already gives something else; every day flies out what it gave.
TEST_F(DailyBonus, ADayOfAnOwnedCarOrOfADroneShowsWhatItGives) {
    using RewardType = RewardUnboxingController::RewardType;
    // One case per row: the day's bonus, whether drone 1 is owned beforehand, and the reward and
    // count that the presenter must show.
    const struct {
        Bonus Day;
        bool OwnDrone;
        RewardType Shown;
        int Count;
    } kCases[] = {
        {{Type::Car, 1, 0}, false, RewardType::Card_UPG_Car, 6}, // car 0 is owned from the start
        {{Type::Drone, 1, 1}, false, RewardType::Drone, 1},
        {{Type::Drone, 1, 1}, true, RewardType::Ruby, 400}, // the drone's price
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(EnumName(test.Shown));
        DailyBonusConfig::Instance().DailyBonusesList = {{.ListProgressiveDailyBonuses = {test.Day}}};
        // The case before may have given the drone, so ownership is set anew each time.
        Progress::drones().GetDron(1)->Buyed = test.OwnDrone;
        // Makes day 1 open again, so that no case has to wait a day after the one before.
        DailyBonusRules::ResetDailyBonus();
        const int rubies = game.Currency;
        panel->Hide(true);
        panel->Show();
        panel->OnPress_Day(1);
        EXPECT_EQ(game.DaysCollected_DailyBonus, 1) << "the day is taken";
        ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
        EXPECT_EQ(presenter->CurrentReward()->Type, test.Shown);
        EXPECT_EQ(presenter->CurrentReward()->Count, test.Count);
        presenter->TakeRewardPress(false);
        ASSERT_TRUE(RunUntil([] { return !RewardUnboxingController::IsPresenting(); }));
        // Owned in both drone cases: given by the day in the first, and owned from the start in
        // the second.
        if (test.Day.BonusType == Type::Drone)
            EXPECT_TRUE(Progress::drones().GetDron(1)->Buyed);
        // Only the drone that is owned already turns into rubies; the other two cases must leave
        // the balance alone.
        EXPECT_EQ(game.Currency - rubies, test.Shown == RewardType::Ruby ? test.Count : 0) << "credited once";
    }
    // Of the three cases only the first gives cards for car 0, hence a single 6.
    EXPECT_EQ(Progress::cars().GetCarInfo(0)->UpgradeCards_Count, 6);
}

// Every day's tile says what it gives: an amount, or the name of a single thing.
TEST_F(DailyBonus, EachDayOfTheRealWindowIsLabelled) {
    // The fixture's panel is a bare component, so the window is built from its template to get
    // real tiles and labels.
    const auto window = Templates::Load(kDailyBonusTemplate).Instantiate().Get<UI_DailyBonus>();
    ASSERT_TRUE(window);
    RunFrames();
    window->Show();
    RunFrames();
    // The 4 and the first 6 are card counts: day 5 gives four cards for car 2, and day 6 gives six
    // because car 0 is already owned.
    const char* const kLabels[] = {"GOLDEN GIFT BOX", "100", "12", "SILVER KEY", "4", "6", "300"};
    // Stops the test on a different number of tiles, as the loop below indexes both lists.
    ASSERT_EQ(window->UI_ItemDailyBonuses.size(), std::size(kLabels));
    for (std::size_t day = 0; day < std::size(kLabels); ++day)
        EXPECT_EQ(window->UI_ItemDailyBonuses[day]->TxtValue->Text(), kLabels[day]) << "day " << day + 1;
}

TEST_F(DailyBonus, AMissedDayLosesNothing) {
    panel->Show();
    panel->OnPress_Day(1);
    // Far past the 24 hours. Day 2 is still the next to take, and day 3 stays shut until it has
    // been taken.
    AdvanceClock(TimeSpan::FromDays(5));
    EXPECT_TRUE(DailyBonusRules::IsMissedReward());
    EXPECT_TRUE(DailyBonusRules::CanTakeDay(2));
    EXPECT_FALSE(DailyBonusRules::CanTakeDay(3));
}

// A scene's control may waive the wait: the next day comes at once, large, and the window waits behind it.
TEST_F(DailyBonus, AWaivedWaitTakesTheNextDayLarge) {
    // The bare panel has no animator for the large reward, so one is added here; its is_ON flag
    // tells whether the reward is up.
    auto& big = Node::Create("big").Add<Animator>();
    panel->AnimatorItemDailyBonus_BIG = &big;
    panel->Show();
    panel->OnPress_Day(1);
    // The refusal is tried first, while day 2 is still there to be taken by mistake.
    panel->ContinueDailyBonus_Successfuly(false);
    EXPECT_EQ(game.DaysCollected_DailyBonus, 1) << "no waiver, no second day";

    const int rubies = game.Currency;
    panel->ContinueDailyBonus_Successfuly(true);
    EXPECT_EQ(game.DaysCollected_DailyBonus, 2);
    // Day 2's 100 rubies are there right after the call, before the presenter shows them. The last
    // check compares with the same total, so a second credit on taking the reward would show.
    EXPECT_EQ(game.Currency, rubies + 100);
    EXPECT_TRUE(big.GetBool(AnimId("is_ON")));
    RunSeconds(1);
    EXPECT_TRUE(panel->IsShowed()) << "the large reward stands in the window a while";
    EXPECT_FALSE(RewardUnboxingController::IsPresenting());
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    EXPECT_FALSE(panel->IsShowed()) << "the presenter has the screen";
    presenter->TakeRewardPress(false);
    ASSERT_TRUE(RunUntil([] { return !RewardUnboxingController::IsPresenting(); }));
    EXPECT_FALSE(big.GetBool(AnimId("is_ON")));
    EXPECT_TRUE(panel->IsShowed()) << "the window comes back";
    EXPECT_EQ(game.Currency, rubies + 100) << "credited once";
}

// Days not yet on offer show their lock at once rather than playing their way in.
TEST_F(DailyBonus, LaterDaysJumpToTheirLock) {
    std::vector<Ref<Animator>> looks;
    // Three tiles are enough: day 1 is open, and days 2 and 3 are the locked ones.
    for (int day = 1; day <= 3; ++day) {
        auto& tile = Node::Create("day").Add<UI_ItemDailyBonus>();
        tile.Animator_ = &tile.node().Add<Animator>();
        // Two states and no transition between them, so a tile found in the locked state a frame
        // later must have jumped there.
        tile.Animator_->AddState("idle");
        tile.Animator_->AddState(UI_ItemDailyBonus::kLockedState);
        looks.push_back(tile.Animator_);
        // The tiles join the panel before Show, so that the refresh that follows finds them.
        panel->UI_ItemDailyBonuses.push_back(&tile);
    }
    panel->Show();
    EXPECT_FALSE(looks[1]->GetBool(AnimId("is_LOCKED"))) << "the tiles are refreshed a frame after the window opens";
    RunFrames();
    const AnimId locked(UI_ItemDailyBonus::kLockedState);
    EXPECT_FALSE(looks[0]->IsIn(locked)) << "day 1 is on offer";
    EXPECT_TRUE(looks[1]->IsIn(locked));
    EXPECT_TRUE(looks[2]->GetBool(AnimId("is_LOCKED")));
}

} // namespace
} // namespace gm
