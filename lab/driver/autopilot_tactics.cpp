// What a careful driver does besides following the arrow: mends the car when it is hurt, and drops a bomb on those who
// crowd it.

#include "lab/driver/autopilot_tactics.h"

#include "engine/scene/find.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/collectible_object.h"
#include "lab/driver/autopilot_sight.h"
#include "lab/driver/nearest.h"

namespace gm::lab {
namespace {

constexpr float kHurt = 0.5f;         // of the car's hit points
constexpr float kRepairDistance = 45; // units: farther, the drive there costs more than the heart gives
constexpr float kCrowdDistance = 7;   // units from the car
constexpr float kTailDistance = 6;
constexpr float kTailBearing = 120; // degrees off the car's nose: behind it, where the bomb falls
constexpr int kCrowd = 2;

bool IsHurt(const Car_Player& car) {
    return car.HP_CurrentPoints < kHurt * car.HP_StartPoints;
}

} // namespace

Ref<Node> RepairWanted(Level_Controller& level, const RefList<Node>& passedBy) {
    if (!level.Player || !IsHurt(*level.Player))
        return nullptr;
    const Vec3 from = level.Player->node().Position();
    return NearestOf(FindComponents<CollectibleObject>(), from, kRepairDistance,
                     [&passedBy](const CollectibleObject& heart) {
                         const bool isPassed = std::ranges::find(passedBy, Ref<Node>(heart.node())) != passedBy.end();
                         return heart.TypeObj == CollectibleObject::Type::HP && heart.node().IsActive() && !isPassed;
                     });
}

bool IsWorthABomb(Level_Controller& level) {
    if (!level.Player || level.Player->Bomb_Count <= 0 || !level.Enemy_Generator)
        return false;
    const Node& car = level.Player->node();
    int near = 0;
    for (const Ref<Car_Enemy>& enemy : level.Enemy_Generator->GetAllEnemies()) {
        if (!enemy || enemy->IsDeath || !enemy->node().IsActive())
            continue;
        const Vec3 at = enemy->node().Position();
        const float distance = Distance(at, car.Position());
        if (distance < kTailDistance && std::abs(BearingTo(car, at)) > kTailBearing)
            return true;
        if (distance < kCrowdDistance)
            ++near;
    }
    return near >= kCrowd;
}

} // namespace gm::lab
