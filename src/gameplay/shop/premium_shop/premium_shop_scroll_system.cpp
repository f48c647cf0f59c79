#include "gameplay/shop/premium_shop/premium_shop_scroll_system.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/special_offers_manager.h"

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

// The page's length counts the offers column, which is rebuilt at the end of the frame it was asked in.
Routine PremiumShopScrollSystem::ScrollToOffer(ShopItemType typeSpecOffer) {
    co_await NextFrame();
    co_await NextFrame();
    if (const std::optional<float> position = SpecOfferPosition(typeSpecOffer))
        co_await Glide(Clamp01(*position));
}

std::optional<float> PremiumShopScrollSystem::SpecOfferPosition(ShopItemType typeSpecOffer) const {
    if (!Page || !gridLayoutGroup_SpecOffrers || !_shop || !_shop->specialOffersManager)
        return std::nullopt;
    const auto shown = _shop->specialOffersManager->GetSpecOffersInPremShopVisualized();
    const auto found =
        std::ranges::find(shown, typeSpecOffer, &PremiumShopConfig::SpecialOfferAndVisualData::specOfferType);
    const float widthDelta = Page->Travel(0);
    if (found == shown.end() || widthDelta <= 0)
        return std::nullopt;
    const float pitch = gridLayoutGroup_SpecOffrers->CellSize.x + gridLayoutGroup_SpecOffrers->Spacing.x;
    return pitch * float(found - shown.begin()) / widthDelta;
}

} // namespace gm
