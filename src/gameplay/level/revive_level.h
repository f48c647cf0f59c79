#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

class Animator;
class CalcDistJob;
class Level_Controller;

// Offers the player's car its one revive.
class Revive_Level : public Component {
public:
    float TimeShckedEnemiesReviwe = 4; // seconds
    Ref<Animator> GFX_AnimatorReviwe;  // the trigger "is_PICKUP"
    bool ReviveProcess = false;        // the offer is open

    void Init(Level_Controller& levelController);
    // Stops play and opens the offer. `onRevive` may be empty.
    void Revive(Action<> onRevive);

    // The two answers. Only the first answer to an open offer acts.
    void GetRevive();
    void NotRevive();

    void ShockerInRadius();
    void Boom();

private:
    Routine CountDown();
    Routine BringBack();

    RoutineHandle ReviveCoroutine;
    Ref<Level_Controller> _levelController;
    Ref<CalcDistJob> _calcDist;
    Action<> _onRevive;
};

} // namespace gm
