/*
 * Builds an arena in code instead of loading a level, and puts cars into it for tests to drive and
 * hit. The base class has started the game by the time the constructor here sets the level state,
 * instantiates the ground and services, and turns play on. Players come from the test drive, which
 * also enlists the enemies, whether built as dummies or taken from the pool.
 */
#include "support/arena_test.h"

#include "engine/navigation/nav_mesh.h"
#include "gameplay/game/game.h"
#include "gameplay/game/layers.h"

namespace gm {
namespace {

constexpr float kArenaSide = 160;

} // namespace

ArenaTest::ArenaTest(EngineOptions options) : GameTest(std::move(options)) {
    Game::currentGameScene = Game::Scenes::Level;
    Game::OnStateChange(Game::GameState::Level);
    // The builder fills _drive as a side effect, so the arena must be built before any car is
    // added.
    _arena = Template("arena", [this](Node& root) {
                 proving_ground::AddGround(root, kArenaSide);
                 _drive = proving_ground::AddServices(root);
             }).Instantiate();
    Level_Controller::IsGamePlay = true;
}

Car_Player& ArenaTest::AddPlayer(int carId, Vec3 foot, float yaw) {
    Car_Player& car = AddParkedPlayer(carId, foot, yaw);
    // Set after the parked car has had its three frames, so it starts off from a settled position.
    car.CanGo = true;
    return car;
}

Car_Player& ArenaTest::AddParkedPlayer(int carId, Vec3 foot, float yaw) {
    if (level().Player)
        level().Player->node().DestroyNow();
    Car_Player& car = _drive->StartWith(carId, foot + Vec3::Up * kCarRideHeight, Quat::Euler(0, yaw, 0));
    // Cleared before the frames below run, or the car would leave `foot` while it settles.
    car.CanGo = false;
    RunFrames(3);
    return car;
}

Car_Enemy& ArenaTest::AddDummy(Vec3 foot, float yaw) {
    Car_Enemy& dummy = proving_ground::AddDummy(*_arena, "nipper", foot, yaw);
    _drive->Enlist(dummy);
    return dummy;
}

Car_Enemy& ArenaTest::AddEnemy(Pool::Enemy kind, Vec3 foot, float yaw) {
    const Ref<Node> pooled = Pool::GetEnemy(kind);
    // Placed while still inactive, so that it does not become active at its old pose.
    pooled->SetPose(foot + Vec3::Up * kCarRideHeight, Quat::Euler(0, yaw, 0));
    pooled->SetActive(true);
    Car_Enemy& car = *pooled->Get<Car_Enemy>();
    _drive->Enlist(car);
    return car;
}

void ArenaTest::BakeNavigation() {
    _arena->GetOrAdd<NavMesh>().Bake({.Ground = MaskOf(Layers::kGround), .Obstacles = MaskOf(Layers::kWall)});
}

void ArenaTest::Tap(Key key) {
    // The key stays down for two frames, and frames run after the release too, so that game code
    // sees both changes.
    Hold(key);
    RunFrames(2);
    Release(key);
    RunFrames();
}

} // namespace gm
