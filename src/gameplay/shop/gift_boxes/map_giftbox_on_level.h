#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace gm {

class Animator;

// The gift box that waits on a level of the planet for a while: silver or golden as the save says, and it jiggles
// now and then so that the player notices it.
class Map_GiftboxOnLevel : public Component {
public:
    Ref<Animator> StateAnimator; // the trigger "Reminder"
    Ref<Node> SilverBox, GoldBox;

    // Stands it on the level's connector and starts the reminder.
    void Init(Ref<Node> connector);
    void HideGiftBoxOnLevel();

private:
    Routine Remind();

    RoutineHandle _reminder_Cor;
};

} // namespace gm
