/*
 * Times the return of a taken pickup and shows the wait. The pickup reports through
 * BonusCollected, which starts a routine that turns on the sparks, advances the indicator and then
 * switches the pickup back on. One variant drains a ring by elapsed time, the other lights
 * segments at equal steps.
 */
#include "gameplay/level/objects/collectible_object_place.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/hud/progress_bonus.h"
#include "gameplay/level/level_anim.h"

namespace gm {

namespace {

constexpr int kFullRing = 360;

template <class Place>
void ShowWaiting(const Place& place, bool waiting) {
    place.sparks_pickUp->SetActive(waiting);
    place.animator->SetBool(level_anim::kIsOn, !waiting);
}

} // namespace

void CollectibleObject_Place::BonusCollected() {
    if (!_delayerCoroutine)
        _delayerCoroutine = StartRoutine(Delayer());
}

void CollectibleObject_Place::OnEnable() {
    animator->SetBool(level_anim::kIsOn, true);
    SetArc(0);
    if (_delayerCoroutine) // a wait was cut short, and the pickup is still gone
        _delayerCoroutine = StartRoutine(Delayer());
}

void CollectibleObject_Place::OnDisable() {
    // The handle is stopped but not cleared, which is how OnEnable knows that a wait is owed; the
    // new wait starts from zero.
    if (_delayerCoroutine)
        _delayerCoroutine.Stop();
}

void CollectibleObject_Place::SetArc(float degrees) {
    SpriteProgress->OwnMaterial().SetFloat("_Arc2", degrees);
}

Routine CollectibleObject_Place::Delayer() {
    ShowWaiting(*this, true);
    // By the clock, since a degree may take less than a frame.
    for (float waited = 0; waited < TimeToNext; waited += Time::Delta()) {
        // Counts down from 359: with 5 seconds to wait, 2.5 seconds gives 359 - 180 = 179. A wait
        // of zero skips the loop, so nothing is divided by it.
        SetArc(static_cast<float>(kFullRing - 1 - ToInt(waited / TimeToNext * kFullRing)));
        co_await NextFrame();
    }
    SetArc(0);
    Bonus->SetRotation(Quat::Identity);
    Bonus->SetLocalPosition(Vec3::Zero);
    Bonus->SetActive(true);
    ShowWaiting(*this, false);
    // Clearing the handle lets BonusCollected start the next wait, and keeps OnEnable from
    // starting one unasked.
    _delayerCoroutine = nullptr;
}

void CollectibleObject_PlaceVer2::BonusCollected() {
    _delayerCoroutine = StartRoutine(Delayer());
}

void CollectibleObject_PlaceVer2::OnStart() {
    ProgressBonusSystem->node().SetActive(true);
    animator->SetBool(level_anim::kIsOn, true);
    ProgressBonusSystem->SetAllActive();
}

Routine CollectibleObject_PlaceVer2::Delayer() {
    ShowWaiting(*this, true);
    ProgressBonusSystem->SetAllDeactive();
    const int segments = ProgressBonusSystem->GetMaxCountProgress();
    for (int segment = 0; segment < segments; ++segment) {
        ProgressBonusSystem->SetActiveIndicatorByIndex(segment);
        // With 5 seconds and 10 segments, one lights every 0.5 seconds.
        co_await Seconds(TimeToNext / segments);
    }
    Bonus->SetActive(true);
    ShowWaiting(*this, false);
}

} // namespace gm
