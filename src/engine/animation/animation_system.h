#pragma once

#include "engine/core/global.h"
#include "engine/core/ref.h"

namespace gm {

class Animator;

// Advances the live animators, in the order they were enabled.
class AnimationSystem : public Service<AnimationSystem> {
public:
    void Enlist(Animator& animator);
    void Update();
    // Poses those enabled since the update, so that nothing is ever drawn before its animator has had a say.
    void PoseNewcomers();

private:
    static void Advance(Animator& animator, float seconds);

    RefList<Animator> _animators;
};

} // namespace gm
