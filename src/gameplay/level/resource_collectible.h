#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "gameplay/level/resources_collectibles_controller.h"

namespace gm {

class Animator;
class RigidBody;

// One dropped resource. It can be collected a moment after it was thrown, and then returns to the pool.
class ResourceCollectible : public Component {
public:
    ResourcesCollectibles_Controller::Type Type = ResourcesCollectibles_Controller::Type::none;
    Ref<RigidBody> RB;
    Ref<Animator> StateAnimator; // "is_PICKUP"
    Ref<Node> Body_Obj;
    float TimeToEndAfterCollect = 1; // seconds
    float TimeToCanCollect = 1.5f;
    float Force = 5; // of the throw

    void Init(Action<ResourceCollectible&> onCollect, bool isThrown);
    void Collect();

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void RestartWait();
    Routine BecomeCollectable();
    Routine Vanish();

    Action<ResourceCollectible&> OnCollect;
    RoutineHandle _wait;
    bool _isCollected = false;
    bool _isInited = false;
};

// Marks a node that holds pickups.
class ResourcesAndCollectible : public PassiveComponent {};

} // namespace gm
