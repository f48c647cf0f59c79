#include "gameplay/shop/premium_shop/premium_shop_scroll_system.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/ui/layout.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/special_offers_manager.h"

namespace gm {

void PremiumShopScrollSystem::ScrollToSpecOfferByType(ShopItemType typeSpecOffer) {
    Scroll(ScrollToOffer(typeSpecOffer));
}

// The page's length counts the offers column, which is rebuilt at the end of the frame it was asked in.
Routine PremiumShopScrollSystem::ScrollToOffer(ShopItemType typeSpecOffer) {
    co_await NextFrame();
    co_await NextFrame();
    if (const std::optional<float> position = SpecOfferPosition(typeSpecOffer))
        co_await Glide(Clamp01(*position));
}

std::optional<float> PremiumShopScrollSystem::SpecOfferPosition(ShopItemType typeSpecOffer) const {
    if (!gridLayoutGroup_SpecOffrers || !_shop || !_shop->specialOffersManager)
        return std::nullopt;
    const auto shown = _shop->specialOffersManager->GetSpecOffersInPremShopVisualized();
    const auto found =
        std::ranges::find(shown, typeSpecOffer, &PremiumShopConfig::SpecialOfferAndVisualData::specOfferType);
    // A page that fits its view has nowhere to go, and the place would be a division by nothing.
    const float widthDelta = WidthDelta();
    if (found == shown.end() || widthDelta <= 0)
        return std::nullopt;
    const float pitch = gridLayoutGroup_SpecOffrers->CellSize.x + gridLayoutGroup_SpecOffrers->Spacing.x;
    return pitch * float(found - shown.begin()) / widthDelta;
}

} // namespace gm
