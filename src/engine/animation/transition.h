#pragma once

#include "engine/animation/anim_id.h"

#include <optional>
#include <vector>

namespace gm {

// An animator's bools, ints and triggers. One that was never set reads as 0.
class AnimParameters {
public:
    int Get(AnimId parameter) const;
    void Set(AnimId parameter, int value);

private:
    std::vector<std::pair<AnimId, int>> _values;
};

// A way from one state to another, taken when all its conditions hold.
class Transition {
public:
    Transition(AnimId from, AnimId to) : _from(from), _to(to) {}

    Transition& When(AnimId parameter, bool value = true);
    Transition& WhenEqual(AnimId parameter, int value);
    Transition& WhenNotEqual(AnimId parameter, int value);
    // Takes the trigger, which stays set until some transition does.
    Transition& OnTrigger(AnimId parameter);
    // Not before the state has played this share of its length.
    Transition& AtEnd(float share = 1);
    // Blends from the pose of the moment, where there would otherwise be a cut.
    Transition& Fade(float seconds);

    bool Reads(AnimId parameter) const;

private:
    friend class StateMachine;

    struct Condition {
        AnimId Parameter;
        int Value;
        bool MustEqual;
        bool IsTrigger = false;
    };

    bool IsOpen(AnimId state, float normalizedTime, const AnimParameters& parameters) const;
    void TakeTriggers(AnimParameters& parameters) const;

    AnimId _from;
    AnimId _to;
    std::vector<Condition> _conditions;
    float _notBefore = 0;
    float _fadeSeconds = 0;
};

} // namespace gm
