/*
 * Grants shop items through ShopCatalog::EnrollmentItemToProgress and checks what each one changes
 * in the saved progress. The fixture swaps the shop config for one with telling amounts, and a
 * snapshot of named counts taken before a grant is compared with one taken after it. Because
 * progress and config are shared by the whole program, the main test puts the changed parts back
 * between items. The remaining tests follow the purchase record, the VIP period across clock
 * changes, and the fixed links between cars and items.
 */
#include <map>
#include <string>

#include "gameplay/config/premium_shop_config.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/shop_catalog.h"
#include "support/game_test.h"
#include "support/purse.h"

namespace gm {
namespace {

using Item = ShopItemType;
using Res = PremiumShopConfig::ResourcesTypes;
using Kind = Gadgets_GetInfos::Types;
using Counts = Purse;

// A catalogue whose every quantity differs, so that a credit to the wrong entry shows.
class ShopCatalogCredit : public GameTest {
protected:
    ShopCatalogCredit() {
        PremiumShopConfig& config = PremiumShopConfig::instance();
        // The config is one shared instance, so it is emptied first; otherwise the entries pushed
        // below would be added to those already there.
        config = {};
        config.GoldKey = 3;
        config.SilverKey = 5;
        // Relies on Rubies1 to Rubies5 being consecutive enum values: i = 2 gives Rubies3 with 300
        // rubies.
        for (int i = 0; i < 5; ++i)
            config.ResourcesRubyPremium.push_back({Item(int(Item::Rubies1) + i), Res::Ruby, 100 * (i + 1)});
        // The entry's kind is what is credited, whatever the item is called.
        config.ResourcesPremium = {{Item::Energycell, Res::Energycell, 11},
                                   {Item::Electronics, Res::Electronics, 12},
                                   {Item::Alloy, Res::Chems, 13},
                                   {Item::Chems, Res::Chems, 14}};
        // The card items must follow Card_Gator in car order, with ids 0 to 10. Car 3 gets 23
        // cards, so a count also tells which car it belongs to.
        for (int car = 0; car < 11; ++car)
            config.CardsPremium.push_back({Item(int(Item::Card_Gator) + car), car, 20 + car});
        config.CarsPremium = {{Item::Car_Megalodon, 7}, {Item::Car_Compactor, 10}};
        config.EquipmentsPremium = {{Item::Ram_Dragonbreathe, Kind::Rams, 8},
                                    {Item::Turret_Megablaster, Kind::Turrets, 9},
                                    {Item::Drone_Swarm, Kind::Drones, 7},
                                    {Item::Bomb_Blackhole, Kind::Bombs, 7}};
        // Each offer fills only the fields it grants; gadgets_pack fills none, yet the test below
        // expects it to give all four pieces of equipment listed above.
        config.SpecialOffers = {
            Offer(Item::VIP, Item::VIP_discount, [](auto& o) { o.hourToHide = 48; }),
            Offer(Item::Starter_Pack, Item::Starter_Pack_discount,
                  [](auto& o) { o.Resources = {{Res::Ruby, 1000}, {Res::Alloy, 20}}, o.SilverKeys = 2; }),
            Offer(Item::Car_Harvester, Item::Car_Harvester_discount, [](auto& o) { o.carId = 5; }),
            Offer(Item::megalodon_carpack, Item::megalodon_carpack_discount,
                  [](auto& o) { o.carId = 7, o.cardCarId = 7; }),
            Offer(Item::keys_pack, Item::keys_pack_discount, [](auto& o) { o.GoldKeys = 4, o.SilverKeys = 6; }),
            Offer(Item::gadgets_pack, Item::gadgets_pack_discount, [](auto&) {}),
            Offer(Item::weevil_Pack, Item::weevil_pack_discount, [](auto& o) { o.cardCarId = 0; }),
            Offer(Item::road_repair_2_6, Item::none, [](auto& o) { o.unlockBlockedId = 3; }),
        };
        // The road repair offer names block 3, and Snapshot reads that block without a null check,
        // so it has to exist before either is used.
        Progress::levels().LockedBlocks.push_back({.ID = 3});
    }

    template <class Fill>
    static PremiumShopConfig::SpecOffer Offer(Item item, Item discount, Fill fill) {
        // The fill runs last, on an offer that already has both of its item types, and sets only
        // what differs from the defaults.
        PremiumShopConfig::SpecOffer offer;
        offer.TypeSku = item;
        offer.typeSkuDiscount = discount;
        fill(offer);
        return offer;
    }

    // Everything a grant can change, by name.
    static Counts Snapshot() {
        const auto& game = Progress::game();
        Counts counts = PurseNow();
        // Flags are stored as 0 or 1 beside the purse's amounts, so one comparison covers both,
        // and a newly set flag reads as a change of 1. The ids asked for here must match those in
        // the fixture's config.
        counts["vip"] = game.VIP_Active;
        counts["starter bought"] = game.isBuyedStartedPack;
        counts["ram 8"] = Progress::gadgets().GetRam(8)->Buyed;
        counts["gun 9"] = Progress::gadgets().GetGun(9)->Buyed;
        counts["drone 7"] = Progress::drones().GetDron(7)->Buyed;
        counts["bomb 7"] = Progress::bombs().GetBomb(7)->Buyed;
        counts["block 3"] = Progress::levels().GetLockedBlockByID(3)->IsUnlocked;
        return counts;
    }
};

TEST_F(ShopCatalogCredit, EveryItemCreditsItsOwnShareAndItsOffer) {
    // Cards of an offer grow with the car's paid upgrades: 5 x (level + 3).
    Progress::cars().GetCarInfo(7)->UpgradeCards_Level = 2;
    // The amounts come from the fixture. Alloy gives 13 chems because its entry's kind is Chems.
    // Car 7 stands at level 2, so its pack gives 5 x (2 + 3) = 25 cards, while car 0 is left at
    // level 0 and gives 5 x (0 + 3) = 15. A discount item is expected to give the same as its
    // base.
    const std::map<Item, Counts> expected = {
        {Item::Rubies1, {{"rubies", 100}}},
        {Item::Rubies2, {{"rubies", 200}}},
        {Item::Rubies3, {{"rubies", 300}}},
        {Item::Rubies4, {{"rubies", 400}}},
        {Item::Rubies5, {{"rubies", 500}}},
        {Item::Energycell, {{"energycell", 11}}},
        {Item::Electronics, {{"electronics", 12}}},
        {Item::Alloy, {{"chems", 13}}},
        {Item::Chems, {{"chems", 14}}},
        {Item::Key_Gold, {{"golden keys", 3}}},
        {Item::Key_Silver, {{"silver keys", 5}}},
        {Item::Car_Megalodon, {{"car 7", 1}}},
        {Item::Car_Compactor, {{"car 10", 1}}},
        {Item::Car_Harvester, {{"car 5", 1}}},
        {Item::Car_Harvester_discount, {{"car 5", 1}}},
        {Item::Ram_Dragonbreathe, {{"ram 8", 1}}},
        {Item::Turret_Megablaster, {{"gun 9", 1}}},
        {Item::Drone_Swarm, {{"drone 7", 1}}},
        {Item::Bomb_Blackhole, {{"bomb 7", 1}}},
        {Item::gadgets_pack, {{"ram 8", 1}, {"gun 9", 1}, {"drone 7", 1}, {"bomb 7", 1}}},
        {Item::gadgets_pack_discount, {{"ram 8", 1}, {"gun 9", 1}, {"drone 7", 1}, {"bomb 7", 1}}},
        {Item::VIP, {{"vip", 1}}},
        {Item::VIP_discount, {{"vip", 1}}},
        {Item::Starter_Pack, {{"rubies", 1000}, {"alloy", 20}, {"silver keys", 2}, {"starter bought", 1}}},
        {Item::Starter_Pack_discount, {{"rubies", 1000}, {"alloy", 20}, {"silver keys", 2}, {"starter bought", 1}}},
        {Item::keys_pack, {{"golden keys", 4}, {"silver keys", 6}}},
        {Item::keys_pack_discount, {{"golden keys", 4}, {"silver keys", 6}}},
        {Item::weevil_Pack, {{"cards 0", 15}}},
        {Item::weevil_pack_discount, {{"cards 0", 15}}},
        {Item::megalodon_carpack, {{"car 7", 1}, {"cards 7", 25}}},
        {Item::megalodon_carpack_discount, {{"car 7", 1}, {"cards 7", 25}}},
        {Item::road_repair_2_6, {{"block 3", 1}}},
    };
    const Counts fresh = Snapshot();
    // Plain auto makes copies here, not references, so these keep the state from before the first
    // grant. The cars are copied after the upgrade level was set, so restoring them keeps car 7 at
    // level 2.
    const auto game = Progress::game();
    const auto cars = Progress::cars();
    const auto gadgets = Progress::gadgets();
    const auto drones = Progress::drones();
    const auto bombs = Progress::bombs();
    for (const EnumMember& member : EnumMembers<Item>()) {
        const Item item = Item(member.Value);
        // Stays empty for an item found neither in the table nor among the cards, and such an item
        // must then change nothing in the snapshot.
        Counts wanted;
        if (auto found = expected.find(item); found != expected.end())
            wanted = found->second;
        // Card items are worked out instead of listed: the item four places after Card_Gator must
        // add 24 to "cards 4".
        for (int car = 0; car < 11; ++car)
            if (item == Item(int(Item::Card_Gator) + car))
                wanted = {{"cards " + std::to_string(car), 20 + car}};

        ShopCatalog::EnrollmentItemToProgress(item);
        EXPECT_EQ(Changes(fresh, Snapshot()), wanted) << member.Name;
        // Each item starts from the same purse.
        Progress::game() = game;
        Progress::cars() = cars;
        Progress::gadgets() = gadgets;
        Progress::drones() = drones;
        Progress::bombs() = bombs;
        // Levels were not copied above, so the one block a grant can open is locked again by hand.
        // Without this, a later snapshot would still differ from the fresh one.
        Progress::levels().GetLockedBlockByID(3)->IsUnlocked = false;
    }
}

TEST_F(ShopCatalogCredit, ADiscountIsRecordedAsItsBaseAndOneTimeItemsStillCreditTwice) {
    ShopCatalog::EnrollmentItemToProgress(Item::megalodon_carpack_discount);
    ShopCatalog::EnrollmentItemToProgress(Item::Car_Compactor);
    ShopCatalog::EnrollmentItemToProgress(Item::Car_Compactor);
    // Order and repeats both count: the discount item appears under its base type, and the second
    // Car_Compactor is a separate entry.
    EXPECT_EQ(Progress::premShop().buyedSkus,
              (std::vector{Item::megalodon_carpack, Item::Car_Compactor, Item::Car_Compactor}));
}

TEST_F(ShopCatalogCredit, VipStartsNowExtendsFromTheOldEndAndEnds) {
    auto& game = Progress::game();
    ShopCatalog::EnrollmentItemToProgress(Item::VIP);
    const DateTime start = game.VIP_BuyTime;
    EXPECT_EQ(start, Game::timeNow());
    EXPECT_TRUE(game.VIP_Active);

    AdvanceClock(TimeSpan::FromHours(5));
    ShopCatalog::EnrollmentItemToProgress(Item::VIP_discount);
    // The second period begins where the first ends, at hour 48, not at hour 5 when it was bought,
    // so the 43 hours left are kept.
    EXPECT_EQ(game.VIP_BuyTime, start + TimeSpan::FromHours(48));

    // Two periods in all, from the first start.
    AdvanceClock(TimeSpan::FromHours(90));
    // The clock is at 5 + 90 = 95 hours, one short of the 48 + 48 = 96 paid for. VIP_Check is
    // called before reading the flag, since it is the step that compares the period with the
    // clock.
    game.VIP_Check();
    EXPECT_TRUE(game.VIP_Active);
    // Two more hours make 97, past the end at 96.
    AdvanceClock(TimeSpan::FromHours(2));
    game.VIP_Check();
    EXPECT_FALSE(game.VIP_Active);
}

TEST_F(ShopCatalogCredit, VipUnlocksTheHeadGiftBoxAtOnce) {
    auto& game = Progress::game();
    game.GiftBoxes.Add(GiftBoxesConfig::GiftBox::GiftBox_Type::Golden);
    ASSERT_TRUE(game.IsPickLockingCurrentGiftBox);
    // Given a value other than zero so that the reset to 0 below can be seen.
    game.PickLockSubtractTime = 60;

    ShopCatalog::EnrollmentItemToProgress(Item::VIP);
    EXPECT_FALSE(game.IsPickLockingCurrentGiftBox);
    EXPECT_EQ(game.PickLockSubtractTime, 0);
    EXPECT_TRUE(game.IsUnlockedCurrentGiftBox());
}

// Uses no fixture, as these lookups are asked for fixed pairs and not for configured amounts. A
// car that is not sold answers none, and an item that is not a car answers -1, even when it is the
// card of a premium car.
TEST(ShopCatalogLookups, PremiumCarsHaveFixedIds) {
    EXPECT_EQ(ShopCatalog::GetTypeSKU_byCarID(5), Item::Car_Harvester);
    EXPECT_EQ(ShopCatalog::GetTypeSKU_byCarID(6), Item::none);
    EXPECT_EQ(ShopCatalog::GetCarID_byTypeSKU(Item::Car_Compactor), 10);
    EXPECT_EQ(ShopCatalog::GetCarID_byTypeSKU(Item::Card_Harvester), -1);
    EXPECT_FALSE(ShopCatalog::IsNonConsumable(Item::none));
    EXPECT_TRUE(ShopCatalog::IsNonConsumable(Item::gadgets_pack_discount));
}

} // namespace
} // namespace gm
