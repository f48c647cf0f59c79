#pragma once

#include "engine/scene/component.h"
#include "gameplay/shop/offers/special_offer_tile.h"

namespace gm {

class Animator;

// The full-screen pop-up that presents a newly added offer once. It cannot be closed in its first seconds.
class PanelNewSpecOffer : public Component {
public:
    Ref<Animator> showAnimator;
    Ref<Button> btnHide;
    Ref<Map_PremiumShop_SpecialOffer> specOffer;
    float timeToCanCloseSpecOffer = 2; // s

    void Init(Map_PremiumShop_SpecialOffer::OnType onBuy, Map_PremiumShop_SpecialOffer::OnType onInfo,
              Map_PremiumShop_SpecialOffer::OnType onTimeIsUp);
    void ReInit(ShopItemType type);
    void Show();
    void TryHide();
    // Also when the offer is taken from the pop-up, so that whoever waits for it goes on.
    void Hide();
    bool IsShowed() const { return isShowed; }
    // Its first seconds are over, and the cross closes it.
    bool CanHide() const { return canHide; }

private:
    void OnStart() override;
    void OnFrame() override;

    bool canHide = false;
    bool isShowed = false;
    double _shownAt = 0; // s, on the unscaled clock
};

} // namespace gm
