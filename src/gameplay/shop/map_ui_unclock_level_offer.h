#pragma once

#include "engine/scene/component.h"
#include "gameplay/config/shop_item_type.h"

namespace gm {

class Animator;
class Map_PremiumShop_SpecialOffer;

// The road-repair offer shown beside the briefing of a level behind a closed road block. Its take press grants the
// offer, whose crediting opens the road. It has no info and no end of its countdown.
class Map_UI_UnclockLevelOffer : public Component {
public:
    // The look, from its template when the scene sets none.
    Ref<Animator> showAnimator;
    Ref<Map_PremiumShop_SpecialOffer> tile;

    void ReInit(int lockedBlockId);
    void TryShow();
    void Hide();
    void OnBuyPress(ShopItemType type);
    int LockedBlockId() const { return lockedBlockId; }
    bool IsShown() const;

private:
    void OnCreate() override { EnsureLook(); }
    void EnsureLook();

    int lockedBlockId = -1;
    bool _hasLook = false;
};

inline constexpr const char* kUnlockLevelOfferTemplate = "Shop/unlock_level_offer";

} // namespace gm
