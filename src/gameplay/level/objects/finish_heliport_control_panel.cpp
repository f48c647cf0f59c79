/*
 * Runs the key exchange at the heliport as a chain of states. The player's first visit starts
 * AskForCard, which slows time, switches to WaitForCard and brings out the enemy with the key. A
 * later visit hands over a key from the player's baskets; when its delivery ends,
 * TakeCardKeyToControlPanel counts the mission and switches to Active, which calls the action
 * given to Init. Init has to come before that, or nothing is called.
 */
#include "gameplay/level/objects/finish_heliport_control_panel.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/card_key_object.h"
#include "gameplay/level/objects/level_access.h"
#include "gameplay/level/objects/slow_motion.h"

namespace gm {

namespace {

constexpr float kBeatSeconds = 0.15f; // before and after the panel speaks

} // namespace

void FinishHeliportControlPanel::SetControlPanelState(ControlPanelState state) {
    _controlPanelState = state;
    if (state == ControlPanelState::WaitForCard) {
        animator->SetBool(level_anim::kIsWait, true);
        EnableEnemyWithCardKey();
        level::RefreshGuidance();
    } else if (state == ControlPanelState::Active && _onActivate) {
        _onActivate();
    }
}

void FinishHeliportControlPanel::TakeCardKeyToControlPanel() {
    SlowMotion::ReleaseEnemiesSoon();
    level::CountMission(Missions_Level::Type::FindKey);
    SetControlPanelState(ControlPanelState::Active);
}

void FinishHeliportControlPanel::ShowEnemyWithCardKey(bool shown) {
    const auto enemies = Level_Controller::Instance()->Enemy_Generator;
    // Both the generator and the carrier may be absent, and then nothing is shown or hidden.
    if (const Ref<Car_Enemy> carrier = enemies ? enemies->GetEnemyWithCardKey() : nullptr)
        carrier->node().SetActive(shown);
}

Routine FinishHeliportControlPanel::AwaitLevel() {
    co_await NextFrame();
    co_await level::Ready();
    SetControlPanelState(ControlPanelState::WaitForPlayer);
    // The carrier stays hidden until the panel asks for the card; SetControlPanelState then shows
    // it.
    if (level::IsMissionActive(Missions_Level::Type::FindKey))
        DisableEnemyWithCardKey();
}

void FinishHeliportControlPanel::OnTriggerEnter(Collider& other) {
    // One visit at a time: entering again during the slow motion must not start a second exchange.
    if (level::IsPlayer(other) && !_playerNearControlPanel_Cor.IsRunning())
        _playerNearControlPanel_Cor = StartRoutine(PlayerNearControlPanel_Cor());
}

Routine FinishHeliportControlPanel::PlayerNearControlPanel_Cor() {
    co_await NextFrame();
    // A visit does one step: asking leaves the state at WaitForCard, and the key is taken when the
    // player next enters.
    if (_controlPanelState == ControlPanelState::WaitForCard)
        TakeCardFromPlayer();
    else if (_controlPanelState == ControlPanelState::WaitForPlayer)
        co_await AskForCard();
}

Routine FinishHeliportControlPanel::AskForCard() {
    SlowMotion moment;
    level::Player()->Body_RB->SetVelocity(Vec3::Zero);
    co_await moment.SlowDown();
    co_await moment.Hold(kBeatSeconds);
    SetControlPanelState(ControlPanelState::WaitForCard);
    co_await moment.Hold(kBeatSeconds);
    co_await moment.SpeedUp();
    SlowMotion::ReleaseEnemiesSoon();
}

void FinishHeliportControlPanel::TakeCardFromPlayer() {
    RefList<CardKeyObject>& keys = level::Player()->CardKeysInBaskets;
    if (keys.empty()) {
        level::RefreshGuidance();
        return;
    }
    // The state stays WaitForCard while the key travels; the panel turns Active in
    // TakeCardKeyToControlPanel.
    keys.front()->MoveToControlPanel(this);
    keys.erase(keys.begin());
}

} // namespace gm
