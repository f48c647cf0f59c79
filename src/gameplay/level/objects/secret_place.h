#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

// The way into a secret place. It fires once.
class SecretPlace_Trigger : public Component {
public:
    Action<> OnEnter;

    void Init(Action<> onEnter) { OnEnter = std::move(onEnter); }

private:
    void OnTriggerEnter(Collider& other) override;
};

// A hidden corner with a prize. Once it has been found, it is shut on later visits.
class SecretPlace_Controller : public Component {
public:
    Ref<SecretPlace_Trigger> EnterTrigger;
    Ref<Node> ArtToLock_Obj; // shown when it is shut; may be empty
    Ref<Node> Content_Obj;
    Ref<Node> particles_secretPlace;
    RefList<Node> EnterLocks_Obj; // walls that let cars through until it is shut

    void OnEnter();

private:
    void OnEnable() override;
};

} // namespace gm
