/*
 * Waits for the level, shows the button as unpressed, and hides it unless the stage's first
 * mission is kMission. When the player then drives in, the press counts once toward the mission,
 * turns the button green and activates the finish.
 */
#include "gameplay/level/objects/finish_button.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_finish_after_mission.h"
#include "gameplay/level/objects/finish_system.h"
#include "gameplay/level/objects/level_access.h"

namespace gm {

namespace {

using FinishButton = ButtonForMissionGoToFinishAfterButton;

constexpr auto kMission = Missions_Level::Type::ButtonToFinish;

} // namespace

void FinishButton::SetButtonState_ON() {
    // Keeps a second touch from counting toward the mission again.
    if (_isButton_ON)
        return;
    level::CountMission(kMission);
    ShowState(true);
}

void FinishButton::ShowState(bool on) {
    _isButton_ON = on;
    ButtonMeshRenderer->SetMaterial(on ? MaterialGreen : MaterialRed);
    ButtonAnimator->SetBool(level_anim::kIsOn, on);
    LightGO->SetActive(!on);
}

Routine FinishButton::AwaitLevel() {
    co_await level::Ready();
    SetButtonState_OFF();
    if (!level::FirstMissionIf(kMission))
        node().SetActive(false);
}

void FinishButton::OnTriggerEnter(Collider& other) {
    // A press before the mission is announced would not count, and could not be repeated.
    if (!level::IsPlayer(other) || !(_isButton_ON || level::IsMissionActive(kMission)))
        return;
    SetButtonState_ON();
    // Reached on later touches as well, since a pressed button passes the check above even when
    // its mission is no longer active.
    if (const auto finish = Level_Controller::Instance()->FinishSystem)
        finish->levelFinishAfterMission->Activate();
}

} // namespace gm
