/*
 * Checks how special offers arrive, are shown, are bought and run out, using a small shop built
 * from bare nodes. An offer begins as a record in the saved premium shop progress; the manager
 * turns records into tiles and the pop-up announces new ones, so tests change progress or the
 * clock and then run frames before looking at the tiles. Other tests cover the rounding of badges,
 * the outcome of reward videos and the filtering of offer events. A second fixture loads the offer
 * tile template and checks which pictures it makes.
 */
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/offer_visual_parts.h"
#include "gameplay/shop/offers/panel_new_spec_offer.h"
#include "gameplay/shop/offers/special_offers_manager.h"
#include "gameplay/shop/premium_shop/pack_names.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Item = ShopItemType;
using Event = Progress::PremiumShop::SpecOfferEventCached;

// A shop window with its offers column, pop-up and presenter, and bare tiles.
class SpecialOffers : public GameTest {
protected:
    // Templates are registered before the shop nodes are made, so the manager can find them by
    // name when it needs tiles. The links between shop, manager and pop-up are set by hand, and
    // the closing RunFrames lets the new nodes start before a test uses them.
    SpecialOffers() {
        Templates::Register("Shop/offer_tile", [](Node& node) {
            node.Add<Map_PremiumShop_SpecialOffer>().timerGO = &node.AddChild("timer");
        });
        Templates::Register("Shop/offer_tile_vip", [](Node& node) { node.Add<Map_PremiumShop_SpecialOffer>(); });
        // With the threshold at zero, the star count a test happens to have does not hold offers
        // back.
        GameConstants::instance().needStarsToCanShowSpecOffers = 0;
        Node& root = Node::Create("shop");
        shop = root.Add<Map_PremiumShop>();
        manager = root.AddChild("offers").Add<Map_PremiumShop_SpecialOffers_Manager>();
        manager->placeHolderSpecOffers = &root.AddChild("column");
        popUp = root.AddChild("pop-up").Add<PanelNewSpecOffer>();
        popUp->specOffer = popUp->node().AddChild("tile").Add<Map_PremiumShop_SpecialOffer>();
        manager->pnlNewSpecOffer = popUp;
        shop->specialOffersManager = manager;
        Node::Create("presenter").Add<RewardUnboxingController>();
        RunFrames();
    }

    int TilesOf(Item type) const {
        int count = 0;
        for (const auto& tile : manager->Tiles())
            count += tile->Type() == type;
        // The comparison adds 1 or 0, so the result also reveals duplicate tiles, which a plain
        // search would miss.
        return count;
    }

    Ref<Map_PremiumShop> shop;
    Ref<Map_PremiumShop_SpecialOffers_Manager> manager;
    Ref<PanelNewSpecOffer> popUp;
};

// The server may send a sale of 1e20 %, a float all the same: its badge once showed whatever the cast to int made.
TEST_F(SpecialOffers, ABadgeShowsItsPercentRoundedAndAHugeOneAtItsMost) {
    const Ref<Map_PremiumShop_SpecialOffer> tile = Node::Create("tile").Add<Map_PremiumShop_SpecialOffer>();
    tile->discountSaleGO = &tile->node().AddChild("sale");
    tile->txtDiscountSale = tile->discountSaleGO->Add<Label>();
    tile->savedGO = &tile->node().AddChild("saved");
    tile->txtSaved = tile->savedGO->Add<Label>();
    // A reference to the saved entry, not a copy, so the percentages written in the loop are what
    // the tile reads at its next ReInit.
    auto& cached = *Progress::premShop().GetSpecOfferCached(Item::weevil_Pack);
    // 30.5 rounds up to 31 and 44.4 down to 44. Both huge values lie beyond the range of int and
    // must stop at its maximum, 2147483647.
    const std::tuple<float, float, const char*, const char*> percents[] = {
        {30.5f, 44.4f, "31 % ", "44%"},
        {1e20f, 3e38f, "2147483647 % ", "2147483647%"},
    };
    for (const auto& [sale, saved, saleText, savedText] : percents) {
        cached.salePercent = sale;
        cached.savedPercent = saved;
        tile->ReInit(Item::weevil_Pack);
        // Only the start is compared, because more text may follow the percentage on the sale
        // badge.
        EXPECT_THAT(tile->txtDiscountSale->Text(), testing::StartsWith(saleText));
        EXPECT_EQ(tile->txtSaved->Text(), savedText);
    }
}

TEST_F(SpecialOffers, AnOfferAppearsPopsUpOnceAndExpiresLeavingOneTileOfEach) {
    auto& shown = Progress::premShop();
    ASSERT_TRUE(shown.TryAddProgressSpecOffer(Item::weevil_Pack));
    shop->Show(Map_PremiumShop::Sections::special_offers);
    RunFrames(2);
    // Other offers may have tiles too, so the total is remembered and later expected to fall by
    // exactly one.
    const int tiles = int(manager->Tiles().size());
    EXPECT_EQ(TilesOf(Item::weevil_Pack), 1);

    EXPECT_TRUE(manager->TryShowNewSpecOffers());
    EXPECT_TRUE(popUp->IsShowed());
    // The offer has already been announced, so a second request finds nothing new and says so by
    // returning false.
    EXPECT_FALSE(manager->TryShowNewSpecOffers());

    const int hours = shown.GetSpecOfferCached(Item::weevil_Pack)->hourToHide;
    // Two seconds past the offer's own lifetime, so the check does not sit exactly on its end.
    AdvanceClock(TimeSpan::FromHours(hours) + TimeSpan::FromSeconds(2));
    // Moving the clock alone does not update the tiles; game time has to run for the expiry to be
    // noticed, and the extra frames let the removal finish.
    RunSeconds(1.5f);
    RunFrames(2);
    EXPECT_EQ(TilesOf(Item::weevil_Pack), 0);
    EXPECT_EQ(int(manager->Tiles().size()), tiles - 1);
}

TEST_F(SpecialOffers, TakingTheOfferFromThePopUpLetsThoseWaitingForItGoOn) {
    Progress::premShop().TryAddProgressSpecOffer(Item::Mega_Pack);
    manager->ShowNewSpecOffer(Item::Mega_Pack);
    const int rubies = Progress::game().Currency;
    manager->OnBuyPress(Item::Mega_Pack);
    EXPECT_FALSE(popUp->IsShowed());
    // Only a rise is required, so the test does not depend on how many rubies the pack holds.
    EXPECT_GT(Progress::game().Currency, rubies);
}

TEST_F(SpecialOffers, AVideoThatDidNotPayLeavesTheShopAsItWas) {
    // Set before Show, so that finding PremiumShop afterwards proves the shop changed the state
    // and the unpaid videos did not change it back.
    Game::currentState = Game::GameState::Map;
    shop->Show(Map_PremiumShop::Sections::resources);
    shop->TakeVideoReward(false);
    shop->TakeVideoRubyReward(false);
    EXPECT_TRUE(shop->IsShown());
    EXPECT_TRUE(Game::currentState == Game::GameState::PremiumShop);
    EXPECT_FALSE(RewardUnboxingController::IsPresenting());
    EXPECT_FALSE(Progress::premShop().VideoResources_Buyed);

    shop->TakeVideoReward(true);
    EXPECT_FALSE(shop->IsShown());
    EXPECT_TRUE(RewardUnboxingController::IsPresenting());
    shop->TakeVideoReward(true); // the same video reported twice
    EXPECT_TRUE(Progress::premShop().VideoResources_Buyed);
}

TEST_F(SpecialOffers, OfferEventsWithATargetBelowOneOrAnUnknownOfferAreLeftOut) {
    auto& events = Progress::premShop().specOfferEventsCacheds;
    events.clear();
    // Each event tests one rule. The first has a target of 0 and goes whole. The second keeps its
    // place but loses Card_Bus, which is no offer. The third is left with no offers once Rubies1
    // is taken out, so it goes although its target of 14 equals the stars.
    events.push_back({Event::TypeSpecOfferEvent::FailLevels, 0, {Item::Mega_Pack}});
    events.push_back({Event::TypeSpecOfferEvent::Stars, 12, {Item::Mega_Pack, Item::Card_Bus, Item::Extra_Pack}});
    events.push_back({Event::TypeSpecOfferEvent::Stars, 14, {Item::Rubies1}});
    Progress::game().Stars = 14;
    shop->CheckSpecialOffers();
    ASSERT_EQ(events.Count(), 1);
    EXPECT_EQ(events[0].targetVal, 12);
    EXPECT_EQ(events[0].specOffers, (std::vector{Item::Mega_Pack, Item::Extra_Pack}));
}

// What brings an offer: the car's pack at its configured tier, popping up as new; a stars event only at its exact
// count, without a word; the keys pack once boxes pile up with no key of the head box's kind.
TEST_F(SpecialOffers, OffersComeWithATierTheExactStarsAndBoxesWithNoKey) {
    auto& saved = Progress::premShop();
    // Looks at the saved record, not at the tiles, so it answers at once without waiting for
    // frames.
    const auto shown = [&](Item type) { return saved.GetItemVisual_SpecOfferByType(type) != nullptr; };
    const auto* pack = PremiumShopConfig::instance().GetSpecOfferByReward_CardCarID(1);
    ASSERT_TRUE(pack);
    const int tier = CarsData::Instance().GetCarData(1)->showCarPackOnUpgIndex;
    // The tier below comes first, since an offer once added stays in progress and would spoil a
    // later check that it is absent.
    for (const int reached : {tier - 1, tier}) {
        Progress::cars().GetCarInfo(1)->ActiveLevel_Upgrade = reached;
        shop->OnUpgradeCar(1);
        RunFrames(2);
        EXPECT_EQ(shown(pack->TypeSku), reached == tier);
        EXPECT_EQ(popUp->IsShowed(), reached == tier);
    }
    // Closed here so that the check after the stars event can tell whether that event opened it
    // again.
    popUp->Hide();

    auto& events = saved.specOfferEventsCacheds;
    events.clear();
    events.push_back({Event::TypeSpecOfferEvent::Stars, 5, {Item::Mega_Pack}});
    // The order matters: 4 is too few and 6 has passed the target, and neither may bring the
    // offer. The matching 5 comes last because the offer stays once it has appeared.
    for (const int stars : {4, 6, 5}) {
        Progress::game().Stars = stars;
        shop->CheckSpecialOffers();
        EXPECT_EQ(shown(Item::Mega_Pack), stars == 5) << stars;
    }
    RunFrames(2);
    EXPECT_FALSE(popUp->IsShowed());

    using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;
    auto& game = Progress::game();
    const auto& constants = GameConstants::instance();
    // Fills the garage exactly to the configured count, with golden boxes, so the golden key is
    // the one that decides.
    for (int i = 0; i < constants.neetCountGiftBoxesInGarageToShowSpecOffer_KeysPack; ++i)
        game.GiftBoxes.Add(Box::Golden);
    game.LevelTimePickLockingGiftBox = int(constants.LevelsTimePickLocking.size());
    // One key must hold the offer back before having none brings it; the other way round, the
    // offer would already be there.
    for (const int keys : {1, 0}) {
        game.GoldenKeys = keys;
        shop->CheckSpecialOffers_KeysPack();
        EXPECT_EQ(shown(Item::keys_pack), keys == 0) << keys;
    }
}

// The real tiles with their pictures: a pack of a car's cards shows that car's card, a premium car pack the car with
// its card, and every picture the pack's name above it.
class OfferPictures : public GameTest {
protected:
    static Map_PremiumShop_SpecialOffer& Tile() {
        return *Templates::Load("Shop/offer_tile").Instantiate().GetInChildren<Map_PremiumShop_SpecialOffer>();
    }
    static const CarsData::Car& Car(int id) { return *CarsData::Instance().GetCarData(id); }
    template <class Part>
    static Ref<Part> Shown(const Map_PremiumShop_SpecialOffer& tile) {
        // Takes the newest child, because a replaced picture stays in the placeholder until the
        // frame ends. Inactive parts count as well, and the result is null when there is no
        // picture or it lacks the wanted part.
        const auto children = tile.offerPlaceHolder->Children();
        return children.empty() ? nullptr : children.back()->GetInChildren<Part>(Include::Inactive);
    }
};

TEST_F(OfferPictures, APacksPictureShowsItsOwnCarAndName) {
    Map_PremiumShop_SpecialOffer& tile = Tile();
    // Asked twice in one frame, the tile fills the picture it made last, not the one that goes at the frame's end.
    for (const auto& [type, car] : {std::pair{Item::weevil_Pack, 0}, {Item::bus_pack, 2}}) {
        // No frame runs between the passes, so on the second one the picture for car 0 is still
        // there when the one for car 2 is made.
        tile.ReInit(type);
        ASSERT_TRUE(Shown<OfferCardUpg>(tile)) << EnumName(type);
        EXPECT_EQ(Shown<OfferCardUpg>(tile)->imgCard->GetSprite().Name(), Car(car).CardUpgIco) << EnumName(type);
        const std::string name = PackNames::GetLocalizedPackNameByType(type);
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(Shown<Map_PremiumShop_SpecialOffer_OfferTemplate>(tile)->txtCaptionOfferName->Text(), name);
    }
    tile.ReInit(Item::compactor_carpack);
    const Ref<OfferPremiumCarPack> pack = Shown<OfferPremiumCarPack>(tile);
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->imgCar->GetSprite().Name(), Car(10).specOfferCarIco);
    EXPECT_EQ(pack->imgCard->GetSprite().Name(), Car(10).CardUpgIco);
    // The newest picture must be the car pack alone; the card pictures made earlier in this frame
    // do not count.
    EXPECT_FALSE(Shown<OfferCardUpg>(tile));
    // Three pictures were made within one frame; once it ends, only the last may remain.
    RunFrames();
    EXPECT_EQ(tile.offerPlaceHolder->Children().size(), 1u) << "one picture at a time";
}

} // namespace
} // namespace gm
