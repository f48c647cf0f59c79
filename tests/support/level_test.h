#pragma once

#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "lab/driver/flat_level.h"
#include "support/game_test.h"

namespace gm {

// A whole level, with "Level_System" and the HUD, on flat ground. Change FlatLevel's configuration and the save, and
// then call StartLevel:
//
//     FlatLevel::SetMissions({{Kind::Ruby, 3}});
//     StartLevel([](Node& field) { /* add objects */ });
class LevelTest : public GameTest {
protected:
    using FlatLevel = lab::FlatLevel;
    using Kind = Missions_Level::Type;

    explicit LevelTest(EngineOptions options = RepeatableOptions());

    // Runs until the player's car exists and the countdown has begun.
    void LoadLevel(Builder furnish = nullptr, FlatLevel::Layout layout = {});
    // Runs until play begins. The player's car is parked: set its CanGo to drive.
    void StartLevel(Builder furnish = nullptr, FlatLevel::Layout layout = {});
    // Starts a level of ten kills whose only wave is too late to come, so that the pool keeps aliens of `kind` and
    // none drive in by themselves.
    void StartLevelKeepingInThePool(Pool::Enemy kind);

    static Level_Controller& level() { return *Level_Controller::Instance(); }
    static Car_Player& player() { return *level().Player; }
    static EnemyGenerator& enemies() { return *level().Enemy_Generator; }
    static Missions_Level::Mission& mission(Kind kind);

    // A registered enemy that sits still. `foot` is a point on the ground.
    static Car_Enemy& AddEnemy(Vec3 foot, Pool::Enemy type = Pool::Enemy::enemy_01_01);
    // One deadly bite. `killer` may be null.
    static void Kill(Car& car, Ref<Car> killer = level().Player);
};

} // namespace gm
