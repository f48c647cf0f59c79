/*
 * Moves a key through its stages: thrown out at the drop, flown into the car's basket when the
 * player touches it, and flown on to the heliport's control panel. Each stage has its own routine
 * handle, and a repeated call does nothing while that stage runs. Both flights share MoveToTarget.
 * The panel is told to wait for the card at pick-up, and takes it over at the end of the last
 * flight.
 */
#include "gameplay/level/objects/card_key_object.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/finish_heliport_control_panel.h"
#include "gameplay/level/objects/level_access.h"
#include "gameplay/level/objects/slow_motion.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {

namespace {

using PanelState = FinishHeliportControlPanel::ControlPanelState;

constexpr float kSecondsToBasket = 0.75f;
constexpr float kSecondsToControlPanel = 0.15f; // of slowed time
constexpr float kSecondsToCanCollect = 1.25f;
constexpr float kDropImpulse = 5;
constexpr float kArcLift = 5;

} // namespace

void CardKeyObject::Drop() {
    if (!_dropDelayer_Cor.IsRunning())
        _dropDelayer_Cor = StartRoutine(DropDelayer());
}

void CardKeyObject::MoveCardKeyToBasket() {
    if (!_moveCardKeyToBasket_Cor.IsRunning())
        _moveCardKeyToBasket_Cor = StartRoutine(FlyToBasket());
}

void CardKeyObject::MoveToControlPanel(Ref<FinishHeliportControlPanel> panel) {
    if (!_moveCardKeyToControlPanel_Cor.IsRunning())
        _moveCardKeyToControlPanel_Cor = StartRoutine(FlyToControlPanel(panel));
}

void CardKeyObject::OnTriggerEnter(Collider& other) {
    if (!level::IsPlayer(other))
        return;
    RefList<CardKeyObject>& carried = level::Player()->CardKeysInBaskets;
    if (!carried.empty()) {
        Log::Info("Can not take cardKey because exist cardKey in basket");
        return;
    }
    carried.push_back(this);
    colliderTrigger->SetEnabled(false);
    MoveCardKeyToBasket();
    level::RefreshGuidance();
    if (const auto panel = Level_Controller::Part(&Level_Controller::finishHeliportControlPanel))
        panel->SetControlPanelState(PanelState::WaitForCard);
}

Routine CardKeyObject::DropDelayer() {
    // The scrap layer holds through the two frames and the 1.25 seconds after the push; the pickup
    // layer at the end makes the key collectable.
    node().SetLayer(Layers::kScrap);
    co_await Frames(2);
    const auto panel = Level_Controller::Part(&Level_Controller::finishHeliportControlPanel);
    if (panel && panel->GetControlPanelState() == PanelState::WaitForCard)
        level::RefreshGuidance();

    rb->AddForce(Vec3{Random().Value(), 1, Random().Value()} * kDropImpulse, ForceMode::Impulse);
    co_await Seconds(kSecondsToCanCollect);
    node().SetLayer(Layers::kPickup);
}

Routine CardKeyObject::FlyToBasket() {
    particleSystem->Stop();
    co_await LeaveGround();
    co_await MoveToTarget(Basket(level::Player()->TopGunPlatform->pointForCardKey), kSecondsToBasket);
}

Routine CardKeyObject::FlyToControlPanel(Ref<FinishHeliportControlPanel> panel) {
    // The two flights have separate handles so that this one can wait for the other; running both
    // at once would have two routines placing the same node.
    if (_moveCardKeyToBasket_Cor.IsRunning())
        co_await _moveCardKeyToBasket_Cor; // it was picked up right beside the panel

    SlowMotion moment;
    panel->shauts->SetActive(false);
    LeaveBasket();
    co_await moment.SlowDown();
    co_await MoveToTarget(panel->pointCardKey, kSecondsToControlPanel);
    co_await moment.SpeedUp();
    FoldBasket();
    panel->TakeCardKeyToControlPanel();
    // Only the component goes: the node stays on the panel's point, where MoveToTarget attached
    // it.
    DestroyComponent();
}

Routine CardKeyObject::MoveToTarget(Ref<Node> target, float seconds) {
    const Pose start = CurrentPose();
    // The fraction stays below 1, so SettleOn supplies the exact end. With 0.15 seconds and frames
    // of 0.04, it runs 0, 0.27, 0.53, 0.8.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        PlaceOnArc(start, *target, kArcLift, elapsed / seconds);
        co_await NextFrame();
    }
    SettleOn(*target);
}

} // namespace gm
