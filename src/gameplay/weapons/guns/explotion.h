#pragma once

#include "engine/scene/component.h"

namespace gm {

// Marks a pooled explosion effect.
class Explotion : public PassiveComponent {
public:
    bool magnetizeToPointGround = false; // a bullet puts it on the ground below its hit
};

} // namespace gm
