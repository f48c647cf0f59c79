#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"

#include "engine/scene/find.h"
#include "gameplay/save/progress_game.h"

namespace gm {

Ref<GiftBoxUnlockPanel> GiftBoxUnlockPanel::Instance() {
    return FindComponent<GiftBoxUnlockPanel>();
}

void GiftBoxUnlockPanel::EndPickLock_And_UnlockGiftBox() {
    auto& game = Progress::game();
    game.PickLockSubtractTime = 0;
    game.IsPickLockingCurrentGiftBox = false;
    game.IsPickLockingCurrentGiftBoxByVIP = false;
    game.SetIsUnlockedCurrentGiftBox(true);
}

} // namespace gm
