/*
 * Deals single blows that _active gates until a reload is over. The pusher listens to
 * OnTriggerStay, so a car still in contact after the reload is struck again; the shocker and the
 * bomber listen to OnTriggerEnter and need a fresh entry. The bomber's trigger only sets off Boom,
 * which finds its victims with a sphere query of its own.
 */
#include "gameplay/cars/rams/striking_rams.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "gameplay/cars/car.h"
#include "gameplay/cars/cars_anim.h"
#include "gameplay/game/layers.h"

namespace gm {
namespace {

using namespace Layers;

constexpr AnimId kAttack = cars_anim::kIsAttack;
constexpr float kPunchSeconds = 0.5f;
constexpr float kShortestReload = 0.001f; // beyond the punch itself

constexpr LayerMask kBlastLayers = MaskOf(kEnemy, kWreck, kWall, kLooseProp, kHollow, kDebris, kDestructible);
constexpr int kMostBlastHits = 50;
constexpr float kNearestDistance = 0.01f;

} // namespace

void Car_Pusher::OnTriggerStay(Collider& other) {
    const Ref<Car> car = _active ? Touch(other) : nullptr;
    if (!car)
        return;
    StartRoutine(Punch());
    car->Body_RB->AddForce(node().Forward() * ForcePush);
    OnUse.Fire();
    car->GetDmgByType(node(), Car::DamageType::Ram, _damage, nullptr);
}

// Holds _active false until the routine ends, so a car that stays in the trigger isn't struck on
// every physics step.
Routine Car_Pusher::Punch() {
    _active = false;
    ShowAnimator->SetBool(kAttack, true);
    co_await Seconds(kPunchSeconds);
    ShowAnimator->SetBool(kAttack, false);
    if (_timeReload - kPunchSeconds >= kShortestReload)
        co_await Seconds(_timeReload);
    _active = true;
}

void Car_Shocker::OnTriggerEnter(Collider& other) {
    const Ref<Car> car = _active ? Touch(other) : nullptr;
    if (!car)
        return;
    StartRoutine(Reload(cars_anim::kIsRecharge));
    OnUse.Fire();
    car->Shocker(_time, _damage);
}

void Car_Bomber::OnTriggerEnter(Collider& other) {
    if (_active && CanFight() && CarOf(other))
        Boom();
}

void Car_Bomber::Boom() {
    StartRoutine(Reload(cars_anim::kIsReload));
    OnUse.Fire();
    const Vec3 center = ExpPoint->Position();
    if (const Ref<Node> effect = Pool::GetExp(ExplosionEffect))
        effect->SetPose(center, Quat::Identity);

    // The query is centred on ExpPoint and takes at most kMostBlastHits colliders.
    for (const Ref<Collider>& hit : Physics::OverlapSphere(center, ExplosionRadius, kBlastLayers, kMostBlastHits)) {
        if (const Ref<Car> car = hit ? CarOf(*hit) : nullptr) {
            // Measured from the ram's node, not from ExpPoint, so a car inside the sphere can be
            // farther away than ExplosionRadius. The clamp keeps its damage from going negative.
            // With a radius of 2 and _damage 100, a distance of 0.5 gives 100 - 0.5 * 100 / 2 =
            // 75, and a distance of 3 counts as 2 and gives 0.
            const float distance =
                Clamp(Distance(node().Position(), car->node().Position()), kNearestDistance, ExplosionRadius);
            car->GetDmgByType(node(), Car::DamageType::Ram, _damage - distance * _damage / ExplosionRadius, nullptr);
        }
        // Outside the car test, so that loose bodies are thrown too.
        if (const Ref<RigidBody> body = hit ? hit->Body() : nullptr)
            body->AddExplosionForce(ExplosionForce, center, ExplosionRadius);
    }
}

} // namespace gm
