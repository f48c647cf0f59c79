/*
 * Arms a group of small guns, gives them all the same target and lets each turn toward it by
 * itself. A target set on the swarm is forwarded to its members, which pass it to their guns and
 * aim in their own physics steps. The swarm's body moves separately, gliding only while it is
 * bound for its default position.
 */
#include "gameplay/weapons/drones/dron_swarm.h"

#include "gameplay/weapons/guns/gun_controller.h"

namespace gm {

void Dron_Swarm_1_Dron::SetTarget(Ref<Node> target, float dist) {
    _transformTarget = target;
    _isTarget = bool(target);
    Gun->SetTarget(target, dist);
}

void Dron_Swarm_1_Dron::OnPhysicsStep() {
    Node& child = *transformDronChild;
    // The most it may turn in one step: 15 degrees a second with a 0.02 second step allows 0.3
    // degrees.
    const float budget = _speedRotation * Time::PhysicsStep();
    // Once the target is gone this stays false until SetTarget is called again, and the member
    // turns back to its rest pose.
    _isTarget = _isTarget && _transformTarget;
    if (!_isTarget) {
        child.SetLocalRotation(RotateTowards(child.LocalRotation(), _defLocalRot, budget));
        return;
    }
    const Quat look = Quat::LookRotation(_transformTarget->Position() + _offset - child.Position());
    child.SetRotation(RotateTowards(child.Rotation(), look, budget));
}

void Dron_Swarm::Init(const Upgrade& upgrade) {
    _radiusCheckTarget = upgrade.RadiusCheckTarget;
    Dron::Init(upgrade);
    ReInit(upgrade, Pool::BulletType::bulletType5_projectile_laser_small);
}

// Each member draws its own pace, within a tenth of the reload either way, so that they do not fire as one.
void Dron_Swarm::ReInit(const Upgrade& upgrade, Pool::BulletType bulletType) {
    // A reload of 2 gives a spread of 0.2, so members reload in 1.8 to 2.2 seconds.
    const float spread = upgrade.TimeReload / 10;
    // The count is taken in OnEnable and is 0 before it, in which case no member is armed; the
    // second bound guards against a list that has shrunk since.
    for (int index = 0; index < _countDrones && index < std::ssize(dron_Swarm_1_Drons); ++index) {
        Dron_Swarm_1_Dron& member = *dron_Swarm_1_Drons[index];
        member.ReInit(upgrade.RotateSpeed);
        member.Gun->Init(bulletType, upgrade.TimeReload + Random().Range(-spread, spread), upgrade.Damage,
                         upgrade.ShootingRadius);
        member.Gun->Activate(true);
    }
}

void Dron_Swarm::SetTargetToDrones(Ref<Node> target, float dist) {
    for (const Ref<Dron_Swarm_1_Dron>& member : dron_Swarm_1_Drons) {
        if (member)
            member->SetTarget(target, dist);
    }
}

void Dron_Swarm::OnPhysicsStep() {
    if (_isGoToDefPos)
        GlideTo(_targetToMove);
}

} // namespace gm
