#include "gameplay/shop/offers/panel_new_spec_offer.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "gameplay/shop/shop_anim.h"

namespace gm {

void PanelNewSpecOffer::OnStart() {
    if (btnHide)
        btnHide->OnClick.Add(this, &PanelNewSpecOffer::TryHide);
}

// The cross is greyed while it cannot close the pop-up, so that a tap then reads as refused, not as lost.
void PanelNewSpecOffer::OnFrame() {
    canHide = canHide || Time::UnscaledNow() - _shownAt >= timeToCanCloseSpecOffer;
    if (btnHide)
        btnHide->SetInteractable(!isShowed || canHide);
}

void PanelNewSpecOffer::Init(Map_PremiumShop_SpecialOffer::OnType onBuy, Map_PremiumShop_SpecialOffer::OnType onInfo,
                             Map_PremiumShop_SpecialOffer::OnType onTimeIsUp) {
    if (specOffer)
        specOffer->Init(std::move(onBuy), std::move(onInfo), std::move(onTimeIsUp));
}

void PanelNewSpecOffer::ReInit(ShopItemType type) {
    if (specOffer)
        specOffer->ReInit(type);
}

// The wait is measured on the real clock, so that no routine, pause or slowed time can leave the cross locked.
void PanelNewSpecOffer::Show() {
    canHide = false;
    isShowed = true;
    _shownAt = Time::UnscaledNow();
    if (btnHide)
        btnHide->SetInteractable(false);
    if (showAnimator)
        showAnimator->SetBool(shop_anim::kIsOn, true);
}

// A refused close leaves the pop-up counted as shown: it is still on the screen, and what waits for it must go on
// waiting.
void PanelNewSpecOffer::TryHide() {
    if (canHide)
        Hide();
}

void PanelNewSpecOffer::Hide() {
    isShowed = false;
    if (showAnimator)
        showAnimator->SetBool(shop_anim::kIsOn, false);
}

} // namespace gm
