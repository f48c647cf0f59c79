#pragma once

#include "engine/core/record.h"
#include "engine/scene/component.h"

namespace gm {

// Something lying in a level that the player picks up by driving through it.
class CollectibleObject : public Component {
public:
    GM_NESTED_ENUM(Type, none, HP, Ruby, Turbo, Bomb = 5);
};

} // namespace gm
