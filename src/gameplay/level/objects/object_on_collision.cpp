/*
 * Wears a prop down through contact with cars, drones and canisters, then either breaks it into
 * parts or knocks it loose. Trigger and collision events meet in OnContact, which takes off HP and
 * acts once none is left. Contacts count only after Arm has seen the level ready. _death shuts out
 * further contacts, while _isAlive keeps the break to one time until the node is enabled again.
 */
#include "gameplay/level/objects/object_on_collision.h"

#include "engine/physics/physics.h"
#include "gameplay/cars/car.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/objects/level_access.h"

namespace gm {

namespace {

constexpr float kThrowRadius = 10;
constexpr float kSinkSeconds = 2;
constexpr float kSinkSpeed = 0.00005f;

} // namespace

// Outside a level scene the flag stays false, so contacts do nothing there. Bombs and
// DestructObjectCall do not ask for it.
Routine ObjectOnCollision::Arm() {
    if (!arena::InLevelScene())
        co_return;
    co_await level::Ready();
    co_await NextFrame();
    _isExistLevelController = true;
}

void ObjectOnCollision::OnTriggerEnter(Collider& other) {
    OnContact(other.node());
}

void ObjectOnCollision::OnCollisionEnter(const Collision& hit) {
    OnContact(hit.OtherNode());
}

void ObjectOnCollision::OnContact(Node& other) {
    // TakeHitFrom lowers HP as it answers, so it must stand after the two flags and before the HP
    // test. With HP 50, a LastMagnitude of 80 and a factor of 0.5, the first hit leaves 10 and the
    // second, at -30, finishes the prop.
    if (_death || !_isExistLevelController || !TakeHitFrom(other) || HP > 0 || !_isAlive)
        return;
    _isAlive = false;
    if (const auto breakable = node().Get<DestructObject>()) {
        breakable->Destruct();
        return;
    }
    GetDamage_FromBomb();
    if (RB)
        RB->AddForce(other.Forward() * ForcePush);
}

bool ObjectOnCollision::TakeHitFrom(const Node& other) {
    if (const Ref<Car> car = level::CarOf(other))
        HP -= car->LastMagnitude * Collision_GetDmgInOneSpeed;
    else if (const Ref<RigidBody> drone = other.HasTag(Tags::kDrone) ? other.Get<RigidBody>() : nullptr)
        HP -= drone->Velocity().SqrLength() * Collision_GetDmgInOneSpeed;
    else if (other.Layer() == Layers::kPickup && other.HasTag(Tags::kCanister))
        HP = 0;
    else
        return false;
    return true;
}

// HP plays no part here: one bomb is enough.
void ObjectOnCollision::GetDamage_FromBomb() {
    Death();
    if (const auto breakable = node().Get<DestructObject>(); breakable && _isAlive) {
        _isAlive = false;
        breakable->Destruct();
    }
}

void ObjectOnCollision::DestructObjectCall(Vec3 point) {
    Death();
    _death = false; // a thrown part can still be hit
    if (RB)
        RB->AddExplosionForce(ForcePush, point, kThrowRadius);
}

void ObjectOnCollision::Death() {
    _death = true;
    if (TimeToOff_Sec != 0 && node().IsActive())
        StartRoutine(ClearAway());
    // A kinematic body ignores forces, so it is released here, before the callers push it.
    if (RB && RB->IsKinematic())
        RB->SetKinematic(false);
    Died.Fire();
}

void ObjectOnCollision::DestroyNow() {
    _death = true;
    node().Destroy();
}

Routine ObjectOnCollision::ClearAway() {
    co_await Seconds(TimeToOff_Sec);
    node().SetLayer(Layers::kHeld);
    // Without Art the sinking is skipped and the node goes right after the wait.
    for (float sunk = 0; Art && sunk < kSinkSeconds; sunk += Time::Delta()) {
        Art->Translate(Vec3::Down * (kSinkSpeed * Time::Delta()), Space::World);
        co_await NextFrame();
    }
    node().Destroy();
}

} // namespace gm
