#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace gm {

class Animator;

// The gift box that waits on a level of the planet until it is won or its time runs out. Every few seconds it
// jiggles to remind the player that it is there.
class Map_GiftboxOnLevel : public Component {
public:
    Ref<Animator> StateAnimator;
    Ref<Node> SilverBox, GoldBox;

    // Sets the box down on a level's connector, dressed as the kind that lies on the map.
    void Init(Ref<Node> connector);
    void HideGiftBoxOnLevel();

private:
    Routine Remind();

    RoutineHandle _reminder_Cor;
};

} // namespace gm
