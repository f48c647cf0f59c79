#pragma once

#include "engine/scene/component.h"

namespace gm {

class SoundEmitter;

// Sits on a gift-box model and holds the burst it makes when it opens. The model also stands on shelves and stands
// where it must stay quiet, so only the unboxing plays it.
class RewardGiftBox : public PassiveComponent {
public:
    Ref<SoundEmitter> see_GiftBoxOpen;
};

} // namespace gm
