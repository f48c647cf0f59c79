/*
 * Applies the VIP flag of the save to objects, sprites and tints. Nothing here listens for the
 * flag to change, so a new status shows only after the next ReInit.
 */
#include "gameplay/shop/vip/ui_vip_visuals.h"

#include "engine/scene/find.h"
#include "engine/ui/picture.h"
#include "gameplay/save/progress_game.h"

namespace gm {

namespace {

bool IsVip() {
    return Progress::game().VIP_Active;
}

} // namespace

void UI_VIP_ChangerGO::ReInit() {
    node().SetActive(IsVip());
}

void UI_VIP_ChangerSprite::ReInit() {
    if (img)
        img->SetSprite(IsVip() ? spriteVIP : spriteDefault);
}

void UI_VIP_ChangerSpriteAndColor::OnCreate() {
    if (img && !_hasDefault) {
        _clrDefault = img->Tint;
        _hasDefault = true;
    }
}

void UI_VIP_ChangerSpriteAndColor::ReInit() {
    UI_VIP_ChangerSprite::ReInit();
    // Stores the picture's own tint if that has not happened yet; otherwise clrVIP could later be
    // stored as the default.
    OnCreate();
    if (img)
        img->Tint = IsVip() ? clrVIP : _clrDefault;
}

void UI_VIP_VisualManager::ReInit() {
    const RefList<UI_VIP_ChangerAbstract> all =
        arrUI_VIP_Abstaracts.empty() ? FindComponents<UI_VIP_ChangerAbstract>(Include::Inactive) : arrUI_VIP_Abstaracts;
    for (const auto& changer : all)
        if (changer)
            changer->ReInit();
}

} // namespace gm
