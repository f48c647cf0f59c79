#pragma once

#include "engine/scene/component.h"

#include <string_view>

// Small components that animation events and buttons are wired to.
namespace gm {

class Animator;

// A component whose operations an AnimationEventManager can call by name.
class AnimationEventReceiver {
public:
    // An unknown name is ignored.
    virtual void OnAnimationEvent(std::string_view functionName) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

// Passes a clip's event on to another object's components.
class AnimationEventManager : public Component {
public:
    Ref<Node> linkToSceneObject;

    void AnimationEvent(std::string_view functionName) const;
};

class animationEvent_startObject : public Component, public AnimationEventReceiver {
public:
    Ref<Node> objToSwitch;

    void switchOnObject() const;
    void OnAnimationEvent(std::string_view functionName) override;
};

// Flips a bool of an animator.
class vexol_triger_animator_boolean : public Component, public AnimationEventReceiver {
public:
    Ref<Animator> targetAnimator;
    std::string propertyName;
    bool propertyState = false;
    int propertyID = 0;

    void TriggerAnimatorBoolean();
    void OnAnimationEvent(std::string_view functionName) override;
};

// Keeps an animator's clips from firing their events for as long as it exists.
class RuntimeDeleteEventsAnimations : public Component {
public:
    Ref<Animator> animator;

    void OnStart() override;
    void OnDestroy() override;
};

} // namespace gm
