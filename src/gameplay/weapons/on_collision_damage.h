#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

// Hurts the cars that touch its node.
class OnCollisionDamage : public Component {
public:
    bool UseOnCollisionStay = false;
    // On every physics step of a solid contact with anything, while UseOnCollisionStay is set.
    Event<> onCollisionStay;

private:
    void OnCollisionStay(const Collision&) override {
        if (!UseOnCollisionStay)
            return;
        onCollisionStay.Fire();
        Unbuilt("OnCollisionDamage::DmgByCollision");
    }
};

} // namespace gm
