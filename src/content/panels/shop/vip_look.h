#pragma once

#include "content/kit/ui/element.h"
#include "engine/math/color.h"
#include "engine/ui/sprite.h"

namespace gm {

// Gives an icon a second picture, and with `tint` a colour, that it wears while the player is VIP. The scene's VIP
// manager (AddShopHost) switches it.
void AddVipLook(const ui::Element& icon, Sprite vip);
void AddVipLook(const ui::Element& icon, Sprite vip, Color tint);

} // namespace gm
