/*
 * Slides a node between two X positions in an endless routine, and builds a target with hit points
 * on top of that. OnEnable restores the target and starts the sliding; damage goes through
 * SetCountHP, which calls Destruct when the points drop below zero. Destruct swaps the mesh for
 * scraps, holds the sliding through CanSlide and hides the node later, unless ReInit makes it
 * whole first.
 */
#include "gameplay/level/objects/move_rightleft_obj.h"

#include "engine/physics/physics.h"

namespace gm {

namespace {

constexpr float kRight = 1, kLeft = -1;
constexpr float kWreckSeconds = 10;

} // namespace

void MoveRightLeftObjWithoutHP::StartSliding(Node& slider) {
    StopRoutine(corut);
    if (Speed != 0)
        corut = StartRoutine(Slide(slider));
}

Routine MoveRightLeftObjWithoutHP::Slide(Ref<Node> slider) {
    while (true) {
        while (!CanSlide())
            co_await NextFrame();
        if (!startLeft)
            co_await SlideToEnd(slider, kLeft);
        co_await SlideToEnd(slider, kRight);
        co_await Seconds(Delay);
        if (startLeft) {
            co_await SlideToEnd(slider, kLeft);
            co_await Seconds(Delay);
        }
    }
}

Routine MoveRightLeftObjWithoutHP::SlideToEnd(Ref<Node> slider, float direction) {
    const float end = direction == kRight ? MaxPoX : MinPoX;
    // The sign lets one test serve both ways: going left at -4 with the end at -5, (-5 + 4) * -1 =
    // 1, so it moves on.
    while ((end - slider->LocalPosition().x) * direction > 0) {
        // The step is per frame, not per second, so a paused game has to be skipped explicitly.
        if (Time::Scale() > 0)
            slider->SetLocalPosition(slider->LocalPosition() + Vec3::Right * (Speed * direction));
        co_await NextFrame();
    }
}

void MoveRightleftObj::OnEnable() {
    Restore(maxHP);
    tempHP = _countHP;
    StartSliding(MoveObj ? *MoveObj : node());
}

void MoveRightleftObj::SetCountHP(float hitPoints) {
    // Zero is still alive: 10 points less 10 leave 0, while 10 less 12 stores 0 and bursts.
    _countHP = std::max(hitPoints, 0.f);
    if (hitPoints < 0)
        Destruct();
}

void MoveRightleftObj::ReInit(Action<> onDeath) {
    // Otherwise the hiding due from the last burst would switch off the restored target.
    StopRoutine(_dalayerToOff_Cor);
    node().SetActive(true);
    _onDeath = std::move(onDeath);
    Restore(tempHP);
}

void MoveRightleftObj::Restore(float hitPoints) {
    _isDeath = _isDestructed = false;
    for (const Ref<RigidBody>& scrap : scraps) {
        scrap->node().Parent()->SetActive(false);
        scrap->node().SetLocalPosition(Vec3::Zero);
    }
    mainMeshGO->SetActive(true);
    collider->SetEnabled(true);
    SetCountHP(hitPoints);
}

void MoveRightleftObj::Destruct() {
    if (_isDestructed)
        return;
    _isDeath = _isDestructed = true;
    mainMeshGO->SetActive(false);
    collider->SetEnabled(false);
    if (_onDeath)
        _onDeath();

    for (const Ref<RigidBody>& scrap : scraps) {
        scrap->node().Parent()->SetActive(true);
        scrap->AddForce(Vec3{Random().Range(-1.f, 1.f), 1, Random().Range(-1.f, 1.f)} * pover);
    }
    // The death callback may have switched the node off already, and then there is nothing left to
    // hide.
    if (node().IsActive())
        _dalayerToOff_Cor = StartRoutine(HideLater());
}

Routine MoveRightleftObj::HideLater() {
    co_await Seconds(kWreckSeconds);
    node().SetActive(false);
}

} // namespace gm
