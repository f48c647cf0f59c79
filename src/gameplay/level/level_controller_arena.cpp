// What the player's weapons ask of a level.

#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"

namespace gm {

std::optional<TargetData> Level_Controller::TargetFor(Vec3 from, float radius) const {
    if (!Enemy_Generator)
        return std::nullopt;
    std::optional<TargetData> found;
    const RefList<Car_Enemy> enemies = Enemy_Generator->GetAllEnemies();
    for (const Ref<Car_Enemy>& enemy : enemies) {
        // A car that has been destroyed, or handed back to the pool, is no target.
        if (!enemy || !enemy->node().IsActive())
            continue;
        const float distance = Distance(from, enemy->node().Position());
        if (distance < radius && (!found || distance < found->distanceToTarget))
            found = TargetData{enemy->node(), distance, TargetData::Type::Car, enemy, nullptr};
    }
    return found;
}

Ref<Node> Level_Controller::DronesHome() const {
    return Player ? &Player->node() : nullptr;
}

} // namespace gm
