/*
 * Switches the corner's light node and sets the panel's animator flag; enabling the controller
 * puts the light out, so its Show must come after that.
 */
#include "gameplay/garage/garage_minigames.h"

#include "engine/animation/animator.h"
#include "gameplay/garage/garage_anim.h"

namespace gm {

void Garage_MiniGame_Controller::Show() {
    if (Light_Obj)
        Light_Obj->SetActive(true);
}

void Garage_MiniGame_Controller::Hide() {
    if (Light_Obj)
        Light_Obj->SetActive(false);
}

void Garage_UI_Minigames::Show() {
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
}

void Garage_UI_Minigames::Hide() {
    ShowAnimator->SetBool(garage_anim::kIsOn, false);
}

} // namespace gm
