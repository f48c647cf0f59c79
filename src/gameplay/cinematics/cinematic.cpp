/*
 * Reports the end of an animated film. Init subscribes to the animator's CinematicStateBehaviour,
 * whose event leads to OnCinematicEnd, which runs the caller's callback and then unsubscribes.
 */
#include "gameplay/cinematics/cinematic.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "gameplay/cinematics/cinematic_state_behaviour.h"

namespace gm {

void Cinematic::OnStart() {
    TakeBehaviour();
}

// Called from both OnStart and Init, so either may come first; a behaviour already found is kept.
void Cinematic::TakeBehaviour() {
    if (!_cinematicStateBehaviour && animator)
        _cinematicStateBehaviour = animator->GetBehaviour<CinematicStateBehaviour>();
}

void Cinematic::Init(Action<> onCinematicEnd) {
    _onCinematicEnd = std::move(onCinematicEnd);
    TakeBehaviour();
    if (!_cinematicStateBehaviour) {
        Log::Error("the cinematic {} has no end: its last state needs a CinematicStateBehaviour", node().Name());
        return;
    }
    // Through the virtual call, so that the film's own ending runs.
    _cinematicStateBehaviour->onCinematicEnd.RemoveAllOf(this);
    _cinematicStateBehaviour->onCinematicEnd.Add(this, [this] { OnCinematicEnd(); });
}

void Cinematic::OnCinematicEnd() {
    // Set before the callback, which can therefore already see IsEndCinematic() as true.
    _isEndCinematic = true;
    if (_onCinematicEnd)
        _onCinematicEnd();
    if (_cinematicStateBehaviour)
        _cinematicStateBehaviour->onCinematicEnd.RemoveAllOf(this);
}

} // namespace gm
