#include "gameplay/weapons/guns/gun_controller.h"

namespace gm {

void Gun_Controller::Init(Pool::BulletType bulletType, float shootRate, float damage, float shootingRadius) {
    BulletType = bulletType;
    ShootingRate_Sec = shootRate;
    Damage = damage;
    ShootingRadius = shootingRadius;
    Unbuilt("Gun_Controller::Init");
}

void Gun_Controller::Activate(bool activate) {
    _activate = activate;
    Unbuilt("Gun_Controller::Activate");
}

void Gun_Controller::SetTarget(Ref<Node> target, float dist) {
    _target = target;
    _distToTarget = dist;
}

void Gun_Controller::Shoot() {
    Unbuilt("Gun_Controller::Shoot");
}

} // namespace gm
