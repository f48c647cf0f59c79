#pragma once

#include "content/scenes/proving_ground.h"
#include "content/templates/cars/car_chassis.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/debug/test_drive.h"
#include "gameplay/level/level_controller.h"
#include "support/game_test.h"

namespace gm {

// Open ground 160 units across with a whole pool, a light and play running, but no level flow: for cars, weapons and
// traps. Add walls and ramps to arena() with the functions of proving_ground.h.
class ArenaTest : public GameTest {
protected:
    explicit ArenaTest(EngineOptions options = RepeatableOptions());

    Node& arena() const { return *_arena; }
    static Level_Controller& level() { return *Level_Controller::Instance(); }
    TestDrive& drive() const { return *_drive; }

    // In place of the last one, with its saved equipment, and on the ground. It drives off at once: clear CanGo to park
    // it. `foot` is a point on the ground.
    Car_Player& AddPlayer(int carId = 0, Vec3 foot = {}, float yaw = 0);
    Car_Player& AddParkedPlayer(int carId = 0, Vec3 foot = {}, float yaw = 0);
    // An enemy in play that sits still, with 60 hit points.
    Car_Enemy& AddDummy(Vec3 foot, float yaw = 0);
    // One of that kind from the pool, in play, which hunts the player once play has run a few frames.
    Car_Enemy& AddEnemy(Pool::Enemy kind, Vec3 foot, float yaw = 0);
    // Call it after the last wall.
    void BakeNavigation();

    static void Hold(Key key) { Input::InjectKey(key, true); }
    static void Release(Key key) { Input::InjectKey(key, false); }
    void Tap(Key key);

private:
    Ref<Node> _arena;
    Ref<TestDrive> _drive;
};

} // namespace gm
