/*
 * Takes a resource from its drop to its pickup. Init wakes the body on the scrap layer and starts
 * a wait, after which the pickup layer makes it collectable. The player's touch runs Collect,
 * which reports to the owner and lets Vanish play the ending. Each reuse needs Init again, since
 * Vanish leaves the body hidden and kinematic.
 */
#include "gameplay/level/resource_collectible.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_anim.h"

namespace gm {

void ResourceCollectible::Init(Action<ResourceCollectible&> onCollect, bool isThrown) {
    _isInited = true;
    _isCollected = false;
    OnCollect = std::move(onCollect);
    Body_Obj->SetActive(true);
    RB->SetKinematic(false);
    node().SetLayer(Layers::kScrap);
    if (isThrown)
        RB->AddForce(Vec3{Random().Value(), 1, Random().Value()} * Force, ForceMode::Impulse);
    RestartWait();
}

void ResourceCollectible::OnEnable() {
    // Switching the node off ends its routine, so a wait that was cut short starts afresh;
    // otherwise the resource would stay scrap.
    if (_isInited && node().Layer() == Layers::kScrap)
        RestartWait();
}

void ResourceCollectible::RestartWait() {
    StopRoutine(_wait);
    _wait = StartRoutine(BecomeCollectable());
}

Routine ResourceCollectible::BecomeCollectable() {
    co_await Seconds(TimeToCanCollect);
    node().SetLayer(Layers::kPickup);
}

void ResourceCollectible::OnTriggerEnter(Collider& other) {
    if (!_isCollected && other.node().HasTag(Tags::kPlayer))
        Collect();
}

void ResourceCollectible::Collect() {
    _isCollected = true;
    // Emptied before the call, so that one Init brings one report.
    if (const Action<ResourceCollectible&> onCollect = std::exchange(OnCollect, nullptr))
        onCollect(*this);
    StartRoutine(Vanish());
}

Routine ResourceCollectible::Vanish() {
    RB->SetKinematic(true);
    Body_Obj->SetActive(false);
    StateAnimator->SetBool(level_anim::kIsPickup, true);
    co_await Seconds(TimeToEndAfterCollect);
    StateAnimator->SetBool(level_anim::kIsPickup, false);
    node().SetActive(false);
}

} // namespace gm
