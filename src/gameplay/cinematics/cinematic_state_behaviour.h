#pragma once

#include "engine/animation/anim_state.h"
#include "engine/core/event.h"

namespace gm {

// Put on a cinematic's last state: entering it is the film's end.
class CinematicStateBehaviour : public StateBehaviour {
public:
    Event<> onCinematicEnd;

    void OnStateEnter() override { onCinematicEnd.Fire(); }
};

// Put on the state in which the gator breaks out: leaving it is when its cage goes.
class CinematicStateBehaviourGatorRelease : public StateBehaviour {
public:
    Event<> onGatorDestroy;

    void OnStateExit() override { onGatorDestroy.Fire(); }
};

} // namespace gm
