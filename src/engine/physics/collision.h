#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace gm {

struct ContactPoint {
    Vec3 Point;
    Vec3 Normal; // away from the other collider, toward the one that is told
};

// A solid contact, as one side sees it. It is valid only during the hook.
struct Collision {
    Collider& Other;
    std::span<const ContactPoint> Contacts; // at least one, except on exit

    // The node that carries the other side's body, or its collider when it has none.
    Node& OtherNode() const;
};

} // namespace gm
