#include "gameplay/shop/premium_shop/premium_shop_scroll_system.h"

#include "engine/math/scalar.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/widget.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/special_offer_tile.h"

namespace gm {
namespace {

constexpr float kGlideStep = 0.03f; // of the whole page, each frame

} // namespace

void PremiumShopScrollSystem::ScrollTo(float position, bool glide) {
    StopRoutine(_scrolling);
    if (!Page)
        return;
    if (glide)
        _scrolling = StartRoutine(Glide(Clamp01(position)));
    else
        Page->SetHorizontalPosition(Clamp01(position));
}

Routine PremiumShopScrollSystem::Glide(float position) {
    while (Page && Page->HorizontalPosition() != position) {
        Page->SetHorizontalPosition(GameFuncs::ChangeValToByStep(Page->HorizontalPosition(), position, kGlideStep));
        co_await NextFrame();
    }
}

void PremiumShopScrollSystem::ScrollToSpecOfferByType(ShopItemType typeSpecOffer) {
    StopRoutine(_scrolling);
    _scrolling = StartRoutine(ScrollToOffer(typeSpecOffer));
}

// The tile is found where it stands, since the column's tiles are of more than one width.
Routine PremiumShopScrollSystem::ScrollToOffer(ShopItemType typeSpecOffer) {
    co_await NextFrame(); // the column is rebuilt at the end of the frame it was asked in
    co_await NextFrame();
    if (!Page || !_shop || !_shop->specialOffersManager)
        co_return;
    const Ref<Widget> page = Page->node().Get<Widget>();
    const float travel = Page->Travel(0);
    for (const auto& tile : _shop->specialOffersManager->Tiles()) {
        const Ref<Widget> widget = tile->node().Get<Widget>();
        if (tile->Type() != typeSpecOffer || !widget || !page || travel <= 0 || page->ScreenRect().Width() <= 0)
            continue;
        const float unitsPerPixel = page->Size().x / page->ScreenRect().Width();
        const float offset = (widget->ScreenRect().Min.x - page->ScreenRect().Min.x) * unitsPerPixel;
        Page->SetHorizontalPosition(Clamp01(Page->HorizontalPosition() + offset / travel));
        co_return;
    }
}

} // namespace gm
