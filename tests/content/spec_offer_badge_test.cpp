/*
 * Follows the small offer badge as it steps through the offers on show, keeps its place in the
 * save and opens the shop at the offer it displays. The badge, the shop and the saved index are
 * shared by the tests, and writing the index takes effect through ReInit, which moves on by one
 * before it shows an offer.
 */
#include "content/panels/shop/shop_panels.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/widget.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/shop/offers/special_offers_manager.h"
#include "gameplay/shop/premium_shop/premium_shop_scroll_system.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Item = ShopItemType;

// The offers' badge beside a shop, with three offers on show.
class SpecOfferBadge : public GameTest {
protected:
    SpecOfferBadge() {
        // With no stars required, a fresh save is enough for the offers to appear.
        GameConstants::instance().needStarsToCanShowSpecOffers = 0;
        for (Item offer : {Item::weevil_Pack, Item::bigfoot_pack, Item::railhog_pack})
            Progress::premShop().TryAddProgressSpecOffer(offer);
        AddShopHost(Node::Create("host"));
        RunFrames(2);
        badge = Map_UI_SpecOffer_Small_Controller::Instance();
        shop = Map_PremiumShop::Instance();
    }

    Ref<Map_UI_SpecOffer_Small_Controller> badge;
    Ref<Map_PremiumShop> shop;
    // Bound to the saved field itself, so a test can plant any place before ReInit, even one
    // outside the list.
    int& index = Progress::premShop().specOffer_smallIcon_lastIndex;
};

TEST_F(SpecOfferBadge, ItCyclesFromTheSavedPlaceAndWrapsAround) {
    ASSERT_EQ(badge->Offers().size(), 3u);
    // From 2 the badge steps to 3, which is past the last of three offers, and so starts again at
    // 0.
    index = 2;
    badge->ReInit();
    EXPECT_EQ(badge->OfferOnShow(), badge->Offers()[0]);
    RunSeconds(badge->timeToNextOffer + 0.6f);
    EXPECT_EQ(badge->OfferOnShow(), badge->Offers()[1]);

    // The largest int cannot be raised by one without overflowing, and -1 is no place in the list;
    // both must lead to the first offer.
    for (const int saved : {std::numeric_limits<int>::max(), -1}) {
        index = saved;
        badge->ReInit();
        EXPECT_EQ(badge->OfferOnShow(), badge->Offers()[0]) << saved;
    }
}

// Five seconds from one offer to the next, to the frame, however long the swap takes to hide the picture.
TEST_F(SpecOfferBadge, TheOffersChangeEveryFiveSeconds) {
    const auto framesToChange = [&] {
        const Item shown = badge->OfferOnShow();
        int frames = 0;
        // The limit of 1000 frames ends the count if the badge never changes, so the test fails
        // instead of hanging.
        while (badge->OfferOnShow() == shown && frames < 1000) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    };
    badge->ReInit();
    // The first change is not measured; the count starts from a change, so that both measured
    // spans are whole ones.
    framesToChange();
    // Five seconds at 60 frames a second.
    EXPECT_EQ(framesToChange(), 300);
    EXPECT_EQ(framesToChange(), 300);
}

// The page glides by whole cells of the offers grid, so that the badge's offer comes where the first offer stands
// with the page at its start; an offer that is not on show moves nothing.
TEST_F(SpecOfferBadge, APressOpensTheShopAtTheOfferOnTheBadge) {
    const auto leftOf = [&](Item offer) {
        for (const auto& tile : shop->specialOffersManager->Tiles())
            if (tile->Type() == offer)
                return tile->node().Get<Widget>()->ScreenRect().Min.x;
        ADD_FAILURE() << "no tile of " << EnumName(offer);
        return 0.0f;
    };
    shop->Show(Map_PremiumShop::Sections::special_offers);
    RunFrames(2);
    ASSERT_EQ(shop->scrollSystem->scrollRect->HorizontalPosition(), 0);
    // The first tile's left edge with the page at its start is the place the pressed offer has to
    // reach later.
    const float first = shop->specialOffersManager->Tiles()[0]->node().Get<Widget>()->ScreenRect().Min.x;
    shop->Hide(true);

    // A saved 1 makes ReInit show the third offer, one that needs the page to move.
    index = 1;
    badge->ReInit();
    ASSERT_EQ(badge->OfferOnShow(), badge->Offers()[2]);
    badge->btnPress->OnClick.Fire();
    RunSeconds(1);
    EXPECT_TRUE(shop->IsShown());
    EXPECT_GT(shop->scrollSystem->scrollRect->HorizontalPosition(), 0);
    EXPECT_NEAR(leftOf(badge->Offers()[2]), first, 1);

    const float before = shop->scrollSystem->scrollRect->HorizontalPosition();
    // This type is not among the three offers added by the fixture, so the page has to stay
    // exactly where it is.
    shop->scrollSystem->ScrollToSpecOfferByType(Item::Key_Gold);
    RunSeconds(1);
    EXPECT_EQ(shop->scrollSystem->scrollRect->HorizontalPosition(), before);
}

TEST_F(SpecOfferBadge, BoughtOrExpiredOffersLeaveItAndASavedPlaceOutsideTheListIsIgnored) {
    Progress::premShop().GetItemVisual_SpecOfferByType(Item::weevil_Pack)->isBuyed = true;
    // One offer leaves as bought, the other two because thirty days have run out.
    AdvanceClock(TimeSpan::FromHours(24 * 30));
    badge->ReInit();
    EXPECT_TRUE(badge->Offers().empty());
    // The list is empty, so no index is valid. Asking for the offer gives none, and a press leaves
    // the shop closed.
    index = 7;
    EXPECT_EQ(badge->OfferOnShow(), Item::none);
    badge->OnPressBtn();
    EXPECT_FALSE(shop->IsShown());
}

} // namespace
} // namespace gm
