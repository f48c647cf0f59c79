/*
 * Adds a second animator event to a replay film, so that gatorGO is destroyed in the middle of it.
 * Init lets the base hook up the film's end before it subscribes DestroyGO, and OnCinematicEnd
 * drops that subscription.
 */
#include "gameplay/cinematics/cinematic_for_cinema.h"

#include "engine/animation/animator.h"
#include "gameplay/cinematics/cinematic_state_behaviour.h"

namespace gm {

void CinematicGatorRelease::OnStart() {
    Cinematic::OnStart();
    TakeGatorBehaviour();
}

void CinematicGatorRelease::TakeGatorBehaviour() {
    if (!_cinematicStateBehaviourGator && animator)
        _cinematicStateBehaviourGator = animator->GetBehaviour<CinematicStateBehaviourGatorRelease>();
}

void CinematicGatorRelease::Init(Action<> onCinematicEnd) {
    CinematicForCinema::Init(std::move(onCinematicEnd));
    TakeGatorBehaviour();
    if (_cinematicStateBehaviourGator)
        _cinematicStateBehaviourGator->onGatorDestroy.Add(this, &CinematicGatorRelease::DestroyGO);
}

void CinematicGatorRelease::OnCinematicEnd() {
    CinematicForCinema::OnCinematicEnd();
    // Once the film is over, leaving the gator's state no longer destroys anything.
    if (_cinematicStateBehaviourGator)
        _cinematicStateBehaviourGator->onGatorDestroy.RemoveAllOf(this);
}

void CinematicGatorRelease::DestroyGO() {
    if (gatorGO)
        gatorGO->Destroy();
}

} // namespace gm
