/*
 * Small scene helpers that share no state: removal of nodes after a time or an effect, a physics
 * switch for a subtree, a kick toward a point, a collector of cars or rubies, and a logged tally.
 * Each starts from its own create, enable or frame call.
 */
#include "gameplay/level/objects/utilities.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "gameplay/cars/civils/calc_dist_job.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/objects/level_access.h"

namespace gm {

Routine DestroyOnTime::DestroyLater() {
    co_await Seconds(Time);
    node().Destroy();
}

void Particle_DestroyOnEnd::OnFrame() {
    // An empty reference keeps the node for good, while an effect that is not playing on the first
    // frame counts as ended.
    if (!ParticleSystem || ParticleSystem->IsPlaying())
        return;
    if (OnDestroyFlag)
        node().Destroy();
    else
        node().SetActive(false);
}

void EnableDisablePhysics::OnCreate() {
    _colliders = node().GetAllInChildren<Collider>();
    _rigidbodies = node().GetAllInChildren<RigidBody>();
}

void EnableDisablePhysics::OnEnable() {
    if (typeOnEnableAction != Type::None)
        SetPhysicsState(typeOnEnableAction == Type::EnablePhysics);
}

void EnableDisablePhysics::SetPhysicsState(bool state) {
    // The lists date from OnCreate, so whatever was destroyed since then is skipped, and whatever
    // was added later is not switched.
    for (const Ref<Collider>& collider : _colliders) {
        if (collider)
            collider->SetEnabled(state);
    }
    for (const Ref<RigidBody>& body : _rigidbodies) {
        // Kinematic is the reverse of state: switching physics on hands the bodies back to the
        // simulation.
        if (body)
            body->SetKinematic(!state);
    }
}

void ForceToPoint::DoForce() {
    // Normalized, so distance does not change the kick: a point at an offset of (3, 0, 4) gives
    // (0.6, 0, 0.8), and a power of 25 makes that (15, 0, 20).
    const Vec3 toward = (pointToForce->Position() - node().Position()).Normalized();
    _dirNormalized = isInvert ? -toward : toward;
    rb->AddForce(_dirNormalized * forcePower, ForceMode::Impulse);
    rb->AddTorque(torqueForce, ForceMode::Impulse);
}

void FindObjsInHierachy::OnCreate() {
    const auto collect = [this]<class Kind>(const char* title, RefList<Kind>& cars) {
        Log::Info("{}", title);
        // Cars that are switched off at this time are listed too.
        std::ranges::copy(Objs_Folder->GetAllInChildren<Kind>(Include::Inactive), std::back_inserter(cars));
        if (CalcDistSytem)
            CalcDistSytem->SetTransforms(cars);
    };

    if (CurrentTypeFindObj == TypeFindObj::CarCivil) {
        collect("Civil", Car_Civils);
    } else if (CurrentTypeFindObj == TypeFindObj::CarEnemy) {
        collect("Enemy", Car_Enemy);
    } else {
        Log::Info("Ruby");
        std::ranges::copy_if(Objs_Folder->Children(), std::back_inserter(Rubies),
                             [](auto& child) { return child->HasTag(Tags::kRuby); });
    }

    if (CalcDistSytem)
        StartRoutine(MeasureFromPlayer());
    else if (CurrentTypeFindObj != TypeFindObj::Ruby)
        Log::Warning("{} has no distance job to give its cars to", Describe());
}

Routine FindObjsInHierachy::MeasureFromPlayer() {
    co_await Frames(2);
    // The player may not be there yet, so it is looked for once a frame until the job has a node
    // to measure from.
    while (!CalcDistSytem->TransformMain) {
        if (const Ref<Car_Player> player = level::Player())
            CalcDistSytem->TransformMain = player->node();
        co_await NextFrame();
    }
}

void CoinScript::OnFrame() {
    ++(Random().Range(0, resources) == 0 ? heads : tails);
    Log::Info("Спроба № {} орел: {} решка: {}", i++, heads, tails);
}

} // namespace gm
