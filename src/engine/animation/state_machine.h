#pragma once

#include "engine/animation/anim_state.h"
#include "engine/animation/transition.h"

namespace gm {

// States and the transitions between them: one layer of an Animator. It begins in the first state added, and takes at
// most one transition a frame, the first open one in the order added.
class StateMachine {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;

    AnimState& AddState(std::string name);
    // Both states must have been added.
    Transition& AddTransition(AnimId from, AnimId to);
    AnimState* FindState(AnimId id);
    bool Reads(AnimId parameter) const; // in some transition's condition
    // Playing it shows nothing: it is blank, no state here poses anything it could return to, and no way leads out.
    bool ShowsNothingIn(AnimId state);

    const AnimState* Playing() const;
    float NormalizedTime() const; // 1 at the clip's end, and rising on

private:
    friend class Animator;

    struct Request {
        AnimState* State;
        float FadeSeconds;
        float NormalizedTime;
    };

    void Reset();
    void Advance(float seconds, AnimParameters& parameters);
    std::optional<Request> NextChange(AnimParameters& parameters);
    void Enter(const Request& request);
    void Pose();
    void FireEvents(double from, double to);
    RefList<StateBehaviour> Behaviours() const;

    std::deque<Channel> _channels;
    std::deque<AnimState> _states;
    std::deque<Transition> _transitions;

    AnimState* _current = nullptr;
    std::optional<Request> _requested;
    double _time = 0;       // seconds into the state
    double _firedUntil = 0; // events up to this time are done
    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
    bool _firesEvents = true;
    bool _settled = false; // the pose can change no more in this state
    int _resets = 0;       // tells a step that one of its callbacks deactivated the node
};

} // namespace gm
