#pragma once

// The nearest of a list of things, which the autopilot asks of hearts, enemies and town cars alike.

#include "engine/scene/node.h"

namespace gm::lab {

// The node of the nearest thing closer to `from` than `within` units that `keep` accepts, or none.
template <class T, class Keep>
Ref<Node> NearestOf(const RefList<T>& things, Vec3 from, float within, Keep keep) {
    Ref<Node> best;
    float bestDistance = within;
    for (const Ref<T>& thing : things) {
        if (!thing || !keep(*thing))
            continue;
        const float distance = Distance(from, thing->node().Position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = thing->node();
        }
    }
    return best;
}

} // namespace gm::lab
