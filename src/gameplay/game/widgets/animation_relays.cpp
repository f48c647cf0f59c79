/*
 * Lets animation events and buttons work on other objects. AnimationEventManager offers an event's
 * name to each receiver on its linked node, and each receiver compares it with the name of its own
 * operation, so one event can set off several components.
 */
#include "gameplay/game/widgets/animation_relays.h"

#include "engine/animation/animator.h"

namespace gm {

void AnimationEventManager::AnimationEvent(std::string_view functionName) const {
    for (const Ref<AnimationEventReceiver>& receiver : linkToSceneObject->GetAll<AnimationEventReceiver>()) {
        if (receiver)
            receiver->OnAnimationEvent(functionName);
    }
}

void animationEvent_startObject::switchOnObject() const {
    objToSwitch->SetActive(true);
}

void animationEvent_startObject::OnAnimationEvent(std::string_view functionName) {
    if (functionName == "switchOnObject")
        switchOnObject();
}

void vexol_triger_animator_boolean::TriggerAnimatorBoolean() {
    propertyID = AnimatorHash(propertyName);
    // The component flips its own record and doesn't read the animator, so with the default state
    // the first call sends true.
    propertyState = !propertyState;
    targetAnimator->SetBool(propertyID, propertyState);
}

void vexol_triger_animator_boolean::OnAnimationEvent(std::string_view functionName) {
    if (functionName == "TriggerAnimatorBoolean")
        TriggerAnimatorBoolean();
}

void RuntimeDeleteEventsAnimations::OnStart() {
    animator->SetFiresEvents(false);
}

void RuntimeDeleteEventsAnimations::OnDestroy() {
    // The animator may be gone before this component is.
    if (animator)
        animator->SetFiresEvents(true);
}

} // namespace gm
