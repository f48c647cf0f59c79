/*
 * Moves the test clock by hand and checks the records that live by it: the queue of gift boxes,
 * VIP, special offers, common items, weekly missions and cinema panels. These records hold moments
 * that are compared with Game::timeNow(), so a test advances the clock and then makes the call
 * that brings the record up to date or asks about it. The fixture's `game` and `shop` refer to the
 * live records; the test that restarts the game goes through the accessors again, as references
 * bound earlier may name the old records.
 */
#include "app/launch.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/game/game.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_records.h"
#include "gameplay/shop/premium_shop/common_items.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

class RecordTimers : public GameTest {
protected:
    // Clears both flags along with removing the box, so that the next box in the queue does not
    // inherit the unlocked state.
    void OpenFirstBox() {
        game.IsPickLockingCurrentGiftBox = false;
        game.SetIsUnlockedCurrentGiftBox(false);
        game.GiftBoxes.RemoveAt(0);
    }

    Progress::Game& game = Progress::game();
    Progress::PremiumShop& shop = Progress::premShop();
};

TEST_F(RecordTimers, QueuedBoxesUnlockOneAfterAnother) {
    // Of the 30 seconds, 11 pass on the clock, which is too few; the 20 subtracted below bring it
    // to 31, and the box opens.
    GameConstants::instance().LevelsTimePickLocking = {30};
    game.GiftBoxes.Add(Box::Silver);
    game.GiftBoxes.Add(Box::Golden);
    // Two boxes but one notification, since only the first is being picked while the golden one
    // waits.
    ASSERT_EQ(game.LocalNotifications.Count(), 1);
    EXPECT_EQ(game.LocalNotifications[0].Text, "Silver giftbox unlocked!");
    EXPECT_EQ(game.LocalNotifications[0].idChanel, "channel3");

    AdvanceClock(TimeSpan::FromSeconds(11));
    EXPECT_FALSE(game.IsUnlockedCurrentGiftBox());
    game.PickLockSubtractTime = 20;
    EXPECT_TRUE(game.IsUnlockedCurrentGiftBox());
    EXPECT_FALSE(game.IsPickLockingCurrentGiftBox);

    OpenFirstBox();
    EXPECT_FALSE(game.IsUnlockedCurrentGiftBox());
    // The golden box has its full time ahead, counted from now and not from when it was added.
    EXPECT_EQ((game.Time_EndPickLockGiftBox - Game::timeNow()).TotalSeconds(),
              GiftBoxesConfig::instance().GetGiftBoxByType(Box::Golden)->TimeToTakeGiftBox);
}

TEST_F(RecordTimers, VipUnlocksBoxesAtOnceUntilItRunsOut) {
    shop.GetSpecOfferCached(ShopItemType::VIP)->hourToHide = 10;
    game.VIP_Active = true;
    game.VIP_BuyTime = Game::timeNow();
    game.GiftBoxes.Add(Box::Golden);
    EXPECT_TRUE(game.IsUnlockedCurrentGiftBox());
    EXPECT_EQ(game.LevelTimePickLockingGiftBox, 0);

    // 9 of the 10 hours are gone, so the VIP offer made below must turn off in 1 hour, with the
    // purchase, and not after 10 new ones.
    AdvanceClock(TimeSpan::FromHours(9));
    game.VIP_Check();
    EXPECT_TRUE(game.VIP_Active);
    shop.TryAddProgressSpecOffer(ShopItemType::VIP);
    EXPECT_EQ(shop.GetItemVisual_SpecOfferByType(ShopItemType::VIP)->dateTimeTurnOff, Game::timeNow().AddHours(1));

    // The tenth hour, reached exactly, already ends it.
    AdvanceClock(TimeSpan::FromHours(1));
    game.VIP_Check();
    EXPECT_FALSE(game.VIP_Active);
}

TEST_F(RecordTimers, AnOfferReturnsOnlyAfterItsPause) {
    // Shown for 2 hours and paused for 3, the offer may return 5 hours after it was added: it is
    // refused at 4.9 and accepted at 5.
    constexpr ShopItemType kOffer = ShopItemType::Mega_Pack;
    *shop.GetSpecOfferCached(kOffer) = {.type = kOffer, .hourToHide = 2, .hourToNextCanShow = 3};
    int announced = 0;
    const auto add = [&] { return shop.TryAddProgressSpecOffer(kOffer, [&](ShopItemType) { ++announced; }); };
    EXPECT_FALSE(add()) << "too few stars";

    // Having exactly the needed stars is enough.
    game.Stars = GameConstants::instance().needStarsToCanShowSpecOffers;
    EXPECT_TRUE(add());
    // This pointer is kept across the offer's return. The entry behind it must stay alive and keep
    // its old time, so the returning offer may not be written over it.
    const auto* heldByATile = shop.GetItemVisual_SpecOfferByType(kOffer);
    AdvanceClock(TimeSpan::FromHours(4.9));
    EXPECT_FALSE(add());
    AdvanceClock(TimeSpan::FromHours(0.1));
    EXPECT_TRUE(add());
    // Of the four calls, the two refused ones announce nothing.
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(shop.GetProgressSpecOffers().Count(), 1);
    EXPECT_LT(heldByATile->dateTimeTurnOff, Game::timeNow());
}

TEST_F(RecordTimers, NothingIsOfferedThatThePlayerCannotUse) {
    game.Stars = 100;
    // Both packs count as bought, but only the gadgets pack is refused for it; the keys pack can
    // be offered again.
    shop.buyedSkus = {ShopItemType::gadgets_pack, ShopItemType::keys_pack};
    EXPECT_FALSE(shop.IsCanAddSpecOfferByType(ShopItemType::gadgets_pack));
    EXPECT_TRUE(shop.IsCanAddSpecOfferByType(ShopItemType::keys_pack));
    EXPECT_FALSE(shop.IsCanAddSpecOfferByType(ShopItemType::Rubies1)) << "no such offer";

    ASSERT_TRUE(shop.TryAddProgressSpecOffer(ShopItemType::megalodon_carpack));
    // Owning car 7 also takes away the offer that was already added.
    Progress::cars().GetCarInfo(7)->Buyed = true;
    EXPECT_TRUE(shop.GetProgressSpecOffers().empty());
}

// Start-up comes before the clock is set, which runs from the year 1 until then, as it does while the consent form
// waits: a draw then would be dated in the year 1 and drawn again at the first opening.
TEST_F(RecordTimers, AFreshShopDrawsItsCommonItemsOnceTheClockIsSet) {
    Restart();
    InstallGame();
    Game::Instance();
    RunFrames(10);
    // Frames have run and the game is initialised, yet the clock is still in the year 1, so
    // nothing may be drawn.
    Splash_Controller::InitGame();
    EXPECT_TRUE(Progress::premShop().Resources_CommonItems.empty()) << "drawn before the clock";

    // The loop stops as soon as the year changes, so the draw must come with the setting of the
    // clock to be dated within 0.1 seconds of it.
    ASSERT_TRUE(RunUntil([] { return Game::timeNow().Calendar().Year != 1; }));
    const DateTime drawnAt = Progress::premShop().StartTime;
    EXPECT_LT((Game::timeNow() - drawnAt).TotalSeconds(), 0.1);
    // The IDs are copied out, because the opening below could change the list itself.
    std::vector<int> drawn;
    for (const auto& item : Progress::premShop().Resources_CommonItems)
        drawn.push_back(item.ID);
    EXPECT_EQ(drawn.size(), 4u);

    AdvanceClock(TimeSpan::FromMinutes(5));
    CommonItems::CheckCommonItems(); // the first opening
    std::vector<int> again;
    for (const auto& item : Progress::premShop().Resources_CommonItems)
        again.push_back(item.ID);
    EXPECT_EQ(again, drawn) << "the opening keeps the draw";
    EXPECT_EQ(Progress::premShop().StartTime, drawnAt);
}

TEST_F(RecordTimers, CommonItemsAreDrawnAnewOnTheirClock) {
    PremiumShopConfig::instance().HoursToResetCommons = 2;
    // The first check makes the draw from which the 2 hours run.
    shop.CheckCommonItems_Timer();
    shop.Cards_CommonItems[3].Buyed = true;
    // After 1 hour the card is still marked as bought; after 2 a new draw has cleared the mark.
    for (const bool stillBought : {true, false}) {
        AdvanceClock(TimeSpan::FromHours(1));
        shop.CheckCommonItems_Timer();
        EXPECT_EQ(shop.Cards_CommonItems[3].Buyed, stillBought);
    }
}

TEST_F(RecordTimers, AWeekFinishedEarlyKeepsItsMissionsAndOneThatRanOutDoesNot) {
    Progress::WeeklyMission week;
    week.TimeStart_Week = Game::timeNow();
    week.AddMission(WeeklyMissions_Manager::Type::FlyOnCar, WeeklyMissions_Manager::Complexity::Easy, 1, 0, 1);
    // One step of 0.6 leaves the mission open; the second makes 1.2 and completes it.
    for (const bool isComplete : {false, true}) {
        week.Missions[0].AddCurrent(0.6f);
        EXPECT_EQ(week.Missions[0].Compleate, isComplete);
    }

    AdvanceClock(TimeSpan::FromDays(6.9));
    EXPECT_FALSE(week.IsReInit_Week());
    // At 6.9 days the week is not over by time, so this flag alone ends it, and the mission
    // survives the new start.
    week.WeekEnd_RewardGated = true;
    EXPECT_TRUE(week.IsReInit_Week());
    week.StartNewWeek();
    EXPECT_EQ(week.Missions.Count(), 1);
    EXPECT_EQ(week.WeekMax, 2);

    // Now the week ends by time, with seven full days since the last start, and the next start
    // drops the missions.
    AdvanceClock(TimeSpan::FromDays(7));
    EXPECT_TRUE(week.IsReInit_Week());
    EXPECT_EQ(week.WeekCurrent, 1);
    week.StartNewWeek();
    EXPECT_TRUE(week.Missions.empty());
}

TEST_F(RecordTimers, TheCinemaOpensOnePanelAtATime) {
    Progress::Cinema& cinema = Progress::cinema();
    // Checked twice, because a second check must not add a second notification.
    cinema.CheckProgress();
    cinema.CheckProgress();
    ASSERT_EQ(game.LocalNotifications.Count(), 1);
    EXPECT_EQ(game.LocalNotifications[0].Text, "New session is available for watching");
    EXPECT_EQ(game.LocalNotifications[0].idChanel, "channel1");
    EXPECT_TRUE(cinema.IsPaneTimeEnd());

    // With one panel collected, the next is `Panels[1]`, counted from 0, and its minutes run from
    // LastPanel_Time.
    cinema.CollectedPanelsCount = 1;
    cinema.LastPanel_Time = Game::timeNow();
    EXPECT_FALSE(cinema.IsPaneTimeEnd());
    AdvanceClock(TimeSpan::FromMinutes(CinemaConfig::instance().Panels[1].MinutesToUnlock));
    EXPECT_TRUE(cinema.IsPaneTimeEnd());
    // With 10 collected, the answer is no although the time has passed.
    cinema.CollectedPanelsCount = 10;
    EXPECT_FALSE(cinema.IsPaneTimeEnd());
}

} // namespace
} // namespace gm
