// The premium shop on the map, pressed by a finger: its free videos, and VIP running out while the shop is open.

#include "content/meta_playthrough.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/widget.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/offers/panel_new_spec_offer.h"
#include "gameplay/shop/premium_shop/premium_shop_scroll_system.h"
#include "gameplay/shop/premium_shop/shop_sections.h"
#include "gameplay/shop/premium_shop/shop_tiles.h"

namespace gm {
namespace {

class ShopOnMap : public MetaWeek {
protected:
    // Opens the shop from the map's bar and takes VIP from its tile.
    void OpenShopAndTakeVip() {
        OpenMap();
        person.Tap("SHOP");
        RunSeconds(1);
        Press(VipTile()->But);
        ASSERT_TRUE(Progress::game().VIP_Active);
        person.Tap("RESOURCES");
        RunSeconds(1);
    }

    static bool BarShown() {
        return ui().Categories->ShowAnimator->GetBool(GameConstants::instance().AnimatorParam_IsOn);
    }

    static Map_PremiumShop_Resources& resources() { return *Map_PremiumShop::Instance()->sectionResources; }
};

TEST_F(ShopOnMap, AFreeVideoClearsTheMapForItsRewardThenBringsBackTheBarAndTheShop) {
    OpenShopAndTakeVip();
    const auto video = resources().VideoItem_Resources;
    const int owned = Progress::game().Alloy + Progress::game().Chems + Progress::game().Electronics +
                      Progress::game().Energycell + Progress::game().Currency;
    Press(video->But_VIP); // VIP takes a video's reward with no video
    RunSeconds(0.5f);
    EXPECT_FALSE(Map_PremiumShop::Instance()->IsShown());
    EXPECT_FALSE(BarShown());

    TakeEverything();
    RunSeconds(0.5f);
    EXPECT_TRUE(Map_PremiumShop::Instance()->IsShown());
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(video->IsBuyed());
    EXPECT_GT(Progress::game().Alloy + Progress::game().Chems + Progress::game().Electronics +
                  Progress::game().Energycell + Progress::game().Currency,
              owned);
}

TEST_F(ShopOnMap, WhenVipRunsOutWithTheShopOpenTheFreeVideosAskForAVideoAgain) {
    // The common items are not drawn anew meanwhile, which would rebuild the tiles anyway.
    PremiumShopConfig::instance().HoursToResetCommons = 1000;
    OpenShopAndTakeVip();
    const auto video = resources().VideoItem_Ruby;
    EXPECT_TRUE(video->But_VIP->node().IsActiveSelf());
    EXPECT_FALSE(video->But->node().IsActiveSelf());

    AdvanceClock(TimeSpan::FromHours(Progress::premShop().GetSpecOfferCached(ShopItemType::VIP)->hourToHide));
    RunSeconds(2);
    EXPECT_FALSE(Progress::game().VIP_Active);
    EXPECT_TRUE(video->But->node().IsActiveSelf());
    EXPECT_FALSE(video->But_VIP->node().IsActiveSelf());
}

// Bought by a double tap, a common item costs its price once and stays bought until the next draw, after a restart.
TEST_F(ShopOnMap, ACommonItemIsPaidOnceAndOnSaleAgainAfterTheRedraw) {
    Progress::game().Currency = 100000;
    OpenMap();
    person.Tap("SHOP");
    RunSeconds(1);
    person.Tap("RESOURCES");
    RunSeconds(1);
    const auto tile = [] { return resources().CommonItems[0]; };
    const int rubies = Progress::game().Currency;
    Press(tile()->But);
    person.TapAt(tile()->But->node().Get<Widget>()->ScreenRect().Center());
    RunSeconds(0.5f);
    TakeEverything();
    const int paid = rubies - Progress::game().Currency;
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(tile()->IsBuyed());
    std::vector<int> draw;
    for (const auto& item : Progress::premShop().Resources_CommonItems)
        draw.push_back(item.ID);

    NextDay(PremiumShopConfig::instance().HoursToResetCommons / 2.0);
    person.Tap("SHOP");
    RunSeconds(1);
    person.Tap("RESOURCES");
    RunSeconds(1);
    EXPECT_TRUE(tile()->IsBuyed()) << "the period is not over";
    Press(tile()->But);
    RunSeconds(0.5f);
    EXPECT_EQ(Progress::game().Currency, rubies - paid);

    NextDay(PremiumShopConfig::instance().HoursToResetCommons);
    person.Tap("SHOP");
    RunSeconds(1);
    person.Tap("RESOURCES");
    RunSeconds(1);
    for (const auto& common : resources().CommonItems)
        EXPECT_FALSE(common->IsBuyed());
    std::vector<int> redrawn;
    for (const auto& item : Progress::premShop().Resources_CommonItems)
        redrawn.push_back(item.ID);
    EXPECT_EQ(redrawn.size(), draw.size());
}

// However many offers lengthen their column, a tab glides the page to the start of its section.
TEST_F(ShopOnMap, EachTabBringsItsSectionToTheStartOfThePage) {
    GameConstants::instance().needStarsToCanShowSpecOffers = 0;
    for (ShopItemType offer : {ShopItemType::megalodon_carpack, ShopItemType::weevil_Pack, ShopItemType::Car_Harvester,
                               ShopItemType::gadgets_pack, ShopItemType::keys_pack})
        Progress::premShop().TryAddProgressSpecOffer(offer);
    OpenMap();
    const auto shop = Map_PremiumShop::Instance();
    const auto popUp = shop->specialOffersManager->pnlNewSpecOffer;
    ASSERT_TRUE(RunUntil([&] { return popUp->IsShowed(); }, 10));
    RunSeconds(popUp->timeToCanCloseSpecOffer);
    Press(popUp->btnHide);
    RunSeconds(0.5f);
    person.Tap("SHOP");
    RunSeconds(1);
    const struct {
        const char* Tab;
        Ref<Node> Section;
    } tabs[] = {{"RESOURCES", &shop->sectionResources->node()}, {"CARDS", &shop->sectionCards->node()}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.Tab);
        person.Tap(tab.Tab);
        RunSeconds(1.5f);
        const Rect view = shop->scrollSystem->scrollRect->node().Get<Widget>()->ScreenRect();
        const float left = tab.Section->Get<Widget>()->ScreenRect().Min.x;
        EXPECT_GE(left, view.Min.x);
        EXPECT_LT(left - view.Min.x, view.Width() * 0.05f);
    }
}

// A double tap on a free tile takes it once: the second tap of a pair lands while the first is being granted.
TEST_F(ShopOnMap, ADoubleTapOnAFreeTileTakesItOnce) {
    using Tile = Ref<Button> (*)();
    const struct {
        const char* Name;
        const char* Tab;
        Tile Button;
        int (*Owned)();
    } tiles[] = {
        {"vip", "OFFERS", [] { return VipTile()->But; },
         [] { return int((Progress::game().VIP_BuyTime - DateTime{}).TotalHours()); }},
        {"rubies", "RESOURCES", [] { return resources().PremiumRubyItems[0]->But; },
         [] { return Progress::game().Currency; }},
        {"golden key", "RESOURCES", [] { return resources().PremiumItem_GoldKey->But; },
         [] { return Progress::game().GoldenKeys; }},
    };
    OpenMap();
    person.Tap("SHOP");
    RunSeconds(1);
    for (const auto& tile : tiles) {
        SCOPED_TRACE(tile.Name);
        person.Tap(tile.Tab);
        RunSeconds(1.5f);
        const int before = tile.Owned();
        Press(tile.Button());
        const int once = tile.Owned();
        person.TapAt(tile.Button()->node().Get<Widget>()->ScreenRect().Center());
        RunSeconds(0.5f);
        TakeEverything();
        EXPECT_NE(once, before);
        EXPECT_EQ(tile.Owned(), once);
    }
}

// The new offer cannot be closed in its first seconds: its cross is greyed then, so that a tap reads as refused, and
// once it lights one tap closes the pop-up.
TEST_F(ShopOnMap, TheNewOffersCrossIsGreyedUntilItCanCloseThenOneTapCloses) {
    GameConstants::instance().needStarsToCanShowSpecOffers = 0;
    ASSERT_TRUE(Progress::premShop().TryAddProgressSpecOffer(ShopItemType::weevil_Pack));
    OpenMap();
    const auto popUp = Map_PremiumShop::Instance()->specialOffersManager->pnlNewSpecOffer;
    ASSERT_TRUE(RunUntil([&] { return popUp->IsShowed(); }, 10));
    const auto cross = [&] {
        for (const Pressable& widget : FindPressables())
            if (widget.Target == &popUp->btnHide->node() && !widget.Covered)
                return std::optional(widget);
        return std::optional<Pressable>();
    };
    ASSERT_TRUE(cross());
    EXPECT_FALSE(cross()->Interactable);
    person.TapAt(cross()->TapPoint);
    RunSeconds(0.5f);
    EXPECT_TRUE(popUp->IsShowed());

    RunSeconds(popUp->timeToCanCloseSpecOffer);
    ASSERT_TRUE(cross());
    EXPECT_TRUE(cross()->Interactable);
    person.TapAt(cross()->TapPoint);
    RunSeconds(0.5f);
    EXPECT_FALSE(popUp->IsShowed());
}

} // namespace
} // namespace gm
