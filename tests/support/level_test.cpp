/*
 * Loads a flat level, waits for it to reach a known state and gives tests parked enemies and
 * certain kills. Configuration has to be changed before the level loads, since loading is what
 * reads it into the pool and missions. The waits throw when they run out, so a test stops there
 * instead of using a level that is not ready.
 */
#include "support/level_test.h"

#include "content/kit/pool_builder.h"
#include "content/templates/cars/car_chassis.h"
#include "lab/driver/stand_in_scenes.h"

namespace gm {

LevelTest::LevelTest(EngineOptions options) : GameTest(std::move(options)) {
    FlatLevel::Prepare();
    lab::RegisterStandInScenesIfMissing();
}

void LevelTest::LoadLevel(Builder furnish, FlatLevel::Layout layout) {
    // Remembers the controller of the level before, if any. The wait needs `last` to have gone, or
    // the old controller and its player would satisfy it at once. On a first load it is null and
    // that part holds from the start.
    const Ref<Level_Controller> last = Level_Controller::Instance();
    FlatLevel::Load(std::move(furnish), layout);
    if (!RunUntil([&] { return !last && Level_Controller::Instance() && level().Player; }))
        throw std::runtime_error("the level was not set up");
}

void LevelTest::StartLevel(Builder furnish, FlatLevel::Layout layout) {
    LoadLevel(std::move(furnish), layout);
    if (!RunUntil([] { return *Level_Controller::IsGamePlay; }))
        throw std::runtime_error("play did not begin");
    player().CanGo = false;
}

void LevelTest::StartLevelKeepingInThePool(Pool::Enemy kind) {
    LevelsConfig::Wave later;
    // A wave has to name the kind for the pool to keep it, and 10000 seconds put its arrival far
    // beyond a test's run.
    later.SecToStartWave = 10000;
    later.Enemies = {{.Type = kind, .Percent = 100}};
    FlatLevel::Config().Waves = {later};
    FlatLevel::SetMissions({{.MissionType = Kind::EmemyKilled, .TargetCount = 10}}, true);
    StartLevel();
}

Missions_Level::Mission& LevelTest::mission(Kind kind) {
    if (Missions_Level::Mission* found = level().Missions->GetMission(kind))
        return *found;
    throw std::runtime_error("the stage has no such mission");
}

Car_Enemy& LevelTest::AddEnemy(Vec3 foot, Pool::Enemy type) {
    // Not from the pool, which keeps only the kinds of the level's waves.
    Node& node = Templates::Load(PoolTemplatePath(type)).Instantiate(foot + Vec3::Up * kCarRideHeight, Quat::Identity);
    Car_Enemy& car = *node.Get<Car_Enemy>();
    enemies().AddEnemiesToListAndInit({car});
    // With no radius to notice a target and CanGo cleared, it stays where it was put.
    car.ActiveRadiusToTarget = 0;
    car.CanGo = false;
    return car;
}

void LevelTest::Kill(Car& car, Ref<Car> killer) {
    // Health is cut to 0.001 first, so the hit of 1e6 kills even if armour takes off all but a
    // millionth of it, which leaves 1. Going through GetDmgByType lets the death run its usual
    // course and credit the killer.
    car.HP_CurrentPoints = 0.001f;
    car.GetDmgByType(killer ? Ref<Node>(killer->node()) : nullptr, Car::DamageType::Eat, 1e6f, killer);
}

} // namespace gm
