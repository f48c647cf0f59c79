#include "gameplay/shop/offers/panel_new_spec_offer.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "gameplay/config/game_constants.h"

namespace gm {

void PanelNewSpecOffer::OnStart() {
    if (btnHide)
        btnHide->OnClick.Add(this, &PanelNewSpecOffer::TryHide);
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

void PanelNewSpecOffer::Show() {
    canHide = false;
    isShowed = true;
    if (showAnimator)
        showAnimator->SetBool(GameConstants::instance().AnimatorParam_IsOn, true);
    StopRoutine(_allowHide);
    _allowHide = StartRoutine(AllowHide(timeToCanCloseSpecOffer));
}

Routine PanelNewSpecOffer::AllowHide(float seconds) {
    co_await Seconds(seconds);
    canHide = true;
}

void PanelNewSpecOffer::TryHide() {
    if (canHide)
        Hide();
}

void PanelNewSpecOffer::Hide() {
    isShowed = false;
    if (showAnimator)
        showAnimator->SetBool(GameConstants::instance().AnimatorParam_IsOn, false);
}

} // namespace gm
