/*
 * Keeps the list of enabled animators and advances them once per update, with a second pass that
 * poses those not yet posed.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"

namespace gm {

void AnimationSystem::Enlist(Animator& animator) {
    // The flag keeps an animator from being listed twice if it is disabled and enabled again
    // between updates.
    if (!std::exchange(animator._listed, true))
        _animators.emplace_back(animator);
}

void AnimationSystem::Update() {
    std::erase_if(_animators, [](const Ref<Animator>& animator) {
        // Clearing the flag as it leaves the list lets a later enabling enlist it again.
        if (animator)
            animator->_listed = animator->IsLive();
        return !animator || !animator->_listed;
    });
    // By index: clips switch nodes on, and with them more animators.
    for (size_t i = 0; i < _animators.size(); ++i) {
        // An animator that ran earlier in this loop may have destroyed this one.
        if (Animator* animator = _animators[i].Get())
            Advance(*animator, animator->UsesUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
    }
}

void AnimationSystem::PoseNewcomers() {
    for (size_t i = 0; i < _animators.size(); ++i) {
        // Zero seconds enters the first state and poses it without moving its clock.
        if (_animators[i] && !_animators[i]->_posed)
            Advance(*_animators[i], 0);
    }
}

void AnimationSystem::Advance(Animator& animator, float seconds) {
    // A failure in one animator is reported and the rest still advance.
    try {
        animator.Advance(seconds);
    } catch (...) {
        ReportCurrentException(animator.Describe());
    }
}

} // namespace gm
