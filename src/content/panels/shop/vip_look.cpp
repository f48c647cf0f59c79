/*
 * Adds to an icon a component holding its picture and two sprites: the one shown at the time of
 * the call, kept as the default, and the VIP one. Set the ordinary sprite before calling.
 */
#include "content/panels/shop/vip_look.h"

#include "engine/ui/picture.h"
#include "gameplay/shop/vip/ui_vip_visuals.h"

namespace gm {
namespace {

template <class Look>
Look& Switch(const ui::Element& icon, Sprite vip) {
    Picture& picture = icon.Get<Picture>();
    auto& look = icon.Add<Look>();
    look.img = picture;
    look.spriteDefault = picture.GetSprite();
    look.spriteVIP = std::move(vip);
    return look;
}

} // namespace

void AddVipLook(const ui::Element& icon, Sprite vip) {
    Switch<UI_VIP_ChangerSprite>(icon, std::move(vip));
}

void AddVipLook(const ui::Element& icon, Sprite vip, Color tint) {
    Switch<UI_VIP_ChangerSpriteAndColor>(icon, std::move(vip)).clrVIP = tint;
}

} // namespace gm
