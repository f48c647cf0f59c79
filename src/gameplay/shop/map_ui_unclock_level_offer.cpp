/*
 * Ties a closed road block to the special offer that opens it. ReInit sets the block and fills the
 * tile, TryShow raises the animator's flag, and a press on the tile comes back through OnBuyPress,
 * which credits the offer. The block id stored by ReInit is read by the later steps, so ReInit
 * must run before TryShow.
 */
#include "gameplay/shop/map_ui_unclock_level_offer.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/offers/special_offer_tile.h"
#include "gameplay/shop/shop_anim.h"
#include "gameplay/shop/shop_catalog.h"

namespace gm {

namespace {

AnimId IsOn() {
    return shop_anim::kIsOn;
}

} // namespace

void Map_UI_UnclockLevelOffer::EnsureLook() {
    // The flag goes up before the work starts, so a template that fails to load is logged once and
    // not tried again at each ReInit.
    if (std::exchange(_hasLook, true))
        return;
    if (!tile) {
        if (const Template look = Templates::Load(kUnlockLevelOfferTemplate)) {
            Node& built = look.Instantiate(&node());
            // Inactive children are searched too, so a tile that starts hidden is still found.
            tile = built.GetInChildren<Map_PremiumShop_SpecialOffer>(Include::Inactive);
            showAnimator = built.Get<Animator>();
        }
    }
    if (!tile) {
        Log::Error("The road-repair offer has no tile");
        return;
    }
    const Ref<Map_UI_UnclockLevelOffer> self(this);
    tile->Init([self](ShopItemType type) { self->OnBuyPress(type); }, nullptr, nullptr);
    // This offer has no details to show.
    if (tile->But_Info)
        tile->But_Info->node().SetActive(false);
}

void Map_UI_UnclockLevelOffer::ReInit(int blockId) {
    EnsureLook();
    // The id is stored even when the lookup below finds no offer; TryShow repeats that lookup and
    // then leaves the window down.
    lockedBlockId = blockId;
    const auto* offer = PremiumShopConfig::instance().GetSpecialOfferByUnlockedBlockerId(blockId);
    if (!offer) {
        Log::Warning("No road-repair offer for the block {}", blockId);
        return;
    }
    if (tile)
        tile->ReInit(offer->TypeSku);
}

void Map_UI_UnclockLevelOffer::TryShow() {
    const auto* block = Progress::levels().GetLockedBlockByID(lockedBlockId);
    const bool hasOffer = PremiumShopConfig::instance().GetSpecialOfferByUnlockedBlockerId(lockedBlockId) != nullptr;
    if (block && !block->IsUnlocked && hasOffer && showAnimator)
        showAnimator->SetBool(IsOn(), true);
}

void Map_UI_UnclockLevelOffer::Hide() {
    if (showAnimator)
        showAnimator->SetBool(IsOn(), false);
}

bool Map_UI_UnclockLevelOffer::IsShown() const {
    return showAnimator && showAnimator->GetBool(IsOn());
}

void Map_UI_UnclockLevelOffer::OnBuyPress(ShopItemType type) {
    // A second tap before the offer has gone finds the road open and grants nothing more.
    const auto* block = Progress::levels().GetLockedBlockByID(lockedBlockId);
    // IsShown reads the animator's flag, so a press that arrives after Hide grants nothing even
    // while the block is still closed.
    if (!IsShown() || !block || block->IsUnlocked)
        return;
    ShopCatalog::EnrollmentItemToProgress(type);
    Log::Info("SpecialOffer UnlockLevel buy {}", EnumName(type));
}

} // namespace gm
