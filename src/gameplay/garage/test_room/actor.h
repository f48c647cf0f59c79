#pragma once

#include "engine/scene/component.h"

namespace gm {

// A dummy of the test room that blasts can hurt.
class Actor : public Component {
public:
    virtual void GetDmg(float /*dmg*/) { Unbuilt("Actor::GetDmg"); }
};

} // namespace gm
