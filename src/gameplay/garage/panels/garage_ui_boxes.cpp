#include "gameplay/garage/panels/garage_ui_boxes.h"

#include "engine/animation/animator.h"

namespace gm {

void Garage_UI_Boxes::Show() {
    ShowAnimator->SetBool("is_ON", true);
    ReInit(0);
}

void Garage_UI_Boxes::Hide() {
    ShowAnimator->SetBool("is_ON", false);
}

void Garage_UI_Boxes::ReInit(int) {}

void Garage_UI_Library::Show() {
    ShowAnimator->SetBool("is_ON", true);
}

void Garage_UI_Library::Hide() {
    ShowAnimator->SetBool("is_ON", false);
}

} // namespace gm
