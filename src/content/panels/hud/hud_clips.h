#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

// Clips of the level's HUD that the rules start by a trigger or by a state's name.
namespace gm::hud {

// Lasts `seconds`: `shown` is switched off for a frame and on again, so that an entrance of its own plays anew each
// time the state begins, and it goes out at the end.
AnimState& FlashState(Animator& animator, std::string state, Node& shown, float seconds);

// A rest state and a flash, begun afresh by each setting of `trigger`. The animator goes on `owner`, which must stay
// active: `shown` is best one of its children.
Animator& FlashOnTrigger(Node& owner, std::string_view trigger, Node& shown, float seconds);

// The trigger's clip on an animator that also shows things by its bools: a short swell of `swelling`.
AnimState& SwellOnTrigger(Animator& animator, std::string_view trigger, Node& swelling, float seconds = 0.45f);

} // namespace gm::hud
