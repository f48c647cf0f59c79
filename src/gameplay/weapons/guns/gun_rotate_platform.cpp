#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {

void Gun_RotatePlatform::Init(Ref<EnemyGenerator>) {
    Unbuilt("Gun_RotatePlatform::Init");
}

void Gun_RotatePlatform::Init() {
    Unbuilt("Gun_RotatePlatform::Init");
}

void Gun_RotatePlatform::GenerateGuns(Car&) {
    Unbuilt("Gun_RotatePlatform::GenerateGuns");
}

void Gun_RotatePlatform::ActivateGuns(bool) {
    Unbuilt("Gun_RotatePlatform::ActivateGuns");
}

void Gun_RotatePlatform::ShowBasket() {
    Unbuilt("Gun_RotatePlatform::ShowBasket");
}

void Gun_RotatePlatform::HideBasket() {}
void Gun_RotatePlatform::OnEnable() {}
void Gun_RotatePlatform::OnDisable() {}
void Gun_RotatePlatform::OnPhysicsStep() {}

} // namespace gm
