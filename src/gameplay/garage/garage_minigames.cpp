#include "gameplay/garage/garage_minigames.h"

#include "engine/animation/animator.h"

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
    ShowAnimator->SetBool("is_ON", true);
}

void Garage_UI_Minigames::Hide() {
    ShowAnimator->SetBool("is_ON", false);
}

} // namespace gm
