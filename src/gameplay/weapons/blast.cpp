/*
 * Finds cars by their root node, works out blast damage and places pooled effects; no state is
 * kept between calls.
 */
#include "gameplay/weapons/blast.h"

#include "engine/math/scalar.h"
#include "gameplay/cars/car.h"
#include "gameplay/level/level_controller.h"

namespace gm {

Ref<Car> FindCar(const Node& node, Sides sides) {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    Ref<Car> car;
    if (!level || !level->TryGetCarByInstanceID(node.InstanceId(), car, sides.Enemy, sides.Civil, sides.Player))
        return nullptr;
    return car;
}

float FallOffDamage(float damage, float distance, float radius) {
    // With damage 100 and radius 5, a distance of 2 gives 100 - 2 * 100 / 5 = 60. A distance of 7
    // is clamped to 5 and gives 0, not a negative amount.
    return damage - Clamp(distance, 0, radius) * damage / radius;
}

Ref<Node> ShowExplosion(Pool::Exp kind, Vec3 point) {
    const Ref<Node> effect = kind == Pool::Exp::none ? nullptr : Pool::GetExp(kind);
    if (effect) {
        effect->SetLocalRotation(Quat::Identity);
        effect->SetPose(point, Quat::Identity);
    }
    // Null for `none` and when the pool gives nothing.
    return effect;
}

void ShowImpact(Pool::ProjectilesImpacts kind, Vec3 point, Vec3 direction) {
    const Ref<Node> effect = kind == Pool::ProjectilesImpacts::none ? nullptr : Pool::GetProjectileImpact(kind);
    if (!effect)
        return;
    effect->SetLocalRotation(Quat::Identity);
    effect->SetLocalPosition({});
    effect->SetPose(point, Quat::LookRotation(direction));
}

} // namespace gm
