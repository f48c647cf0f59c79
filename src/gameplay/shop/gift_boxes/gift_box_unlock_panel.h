#pragma once

#include "engine/scene/component.h"

namespace gm {

// The garage's panel for the gift box at the head of the queue: its pick-lock timer, its key and video buttons and
// the button that opens it.
class GiftBoxUnlockPanel : public Component {
public:
    static Ref<GiftBoxUnlockPanel> Instance();

    // Ends the pick-lock of the head box and lets it be opened.
    void EndPickLock_And_UnlockGiftBox();
};

} // namespace gm
