#pragma once

#include "engine/core/record.h"
#include "engine/scene/component.h"

namespace gm {

// Carries the garage's categories; the component itself does nothing.
class CategrEnum : public Component {
public:
    GM_NESTED_ENUM(Types, none, cars, giftboxes, library, minigames, upgrades, slots);
};

} // namespace gm
