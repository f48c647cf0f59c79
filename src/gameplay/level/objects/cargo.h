#pragma once

#include "engine/core/event.h"
#include "engine/math/quat.h"
#include "engine/scene/component.h"

namespace gm {

class RigidBody;
class Rotator;

// What a mission has the player fetch: it lies about, leaps into the basket on the car's roof, and later out of it.
class Cargo : public Component {
public:
    Ref<Rotator> rotatorVisualMesh;
    Ref<RigidBody> rb;
    Ref<Collider> collider, colliderTrigger;
    Event<> Taken;

protected:
    struct Pose {
        Vec3 Position;
        Quat Rotation;
    };

    Pose CurrentPose() const;
    // Leaves the physics for good, and has the car's turret unfold its basket.
    Routine LeaveGround();
    void LeaveBasket();
    static void FoldBasket();
    // A point of the arc whose middle is pulled `lift` upward. `t` is 0..1.
    void PlaceOnArc(Pose start, const Node& target, float lift, float t);
    void SettleOn(Node& target);
    // Its place in the basket, or the turret itself when the car's turret has none.
    Ref<Node> Basket(Ref<Node> point);
};

} // namespace gm
