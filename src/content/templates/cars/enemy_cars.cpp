/*
 * Assembles the aliens from their roster rows and models. BuildEnemy is the common path: it picks
 * the rules class, builds the chassis, and hangs the mouth, driver, bar, turret and voice on it,
 * then adds the extras of a minion or a boss. Pool templates call it directly, while PlaceEnemy
 * wraps it for levels and overrides some of its defaults with the placement's options. Turrets are
 * built switched off, so whoever spawns an enemy decides whether it shoots.
 */
#include "content/templates/cars/enemy_cars.h"

#include "content/effects/effects.h"
#include "content/kit/pool_builder.h"
#include "content/levels/object_kinds.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_objects.h"
#include "content/templates/cars/boss_cars.h"
#include "content/templates/cars/car_chassis.h"
#include "content/templates/cars/car_mouth.h"
#include "content/templates/cars/enemy_roster.h"
#include "content/templates/weapons/turrets.h"
#include "content/templates/world_bar.h"
#include "engine/animation/animator.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/audio/car_enemy_sound.h"
#include "gameplay/cars/enemies/car_boss_2.h"
#include "gameplay/cars/enemies/nm_agent_system.h"
#include "gameplay/hud/bar_system.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {
namespace {

using models::CarKind;
using models::CarModel;
using models::CarRig;
using enum Pool::Enemy;

// Turns the roster's rates a second into amounts for one physics step.
constexpr float kStep = Time::kDefaultPhysicsStep;
constexpr float kWholeLevel = 200;      // as a pursuit radius
constexpr float kCreepAcceleration = 5; // a little more than friction takes
constexpr float kShockDamage = 0.4f;    // a frame: a shocked enemy is hurt at the rate at which it hurts its own kind
constexpr float kPlacedWakeRadius = 22; // about where it comes into view

// The numbers of kinds and classes don't match: the first boss runs Car_Boss_2 and the second runs
// Car_Boss. Go by this switch, not by the names.
Car_Enemy& AddRules(Node& root, Pool::Enemy kind) {
    switch (kind) {
    case Car_Enemy_Boss_01: return root.Add<Car_Boss_2>();
    case Car_Enemy_Boss_02: return root.Add<Car_Boss>();
    case Car_Enemy_Boss_03: return root.Add<Car_Boss_3>();
    default: return root.Add<Car_Enemy>();
    }
}

// Converts the roster's units to the car's. The speed limit is squared, so a nipper's 8.5 becomes
// 72.25, while bite and turn are scaled to one step. The shock damage is already an amount for a
// frame and isn't scaled.
void Tune(Car_Enemy& car, const EnemyStats& stats) {
    car.HP_StartPoints = car.HP_CurrentPoints = stats.HitPoints;
    car.EatDmgPerFrame = stats.Bite * kStep;
    car.EatDmgEnemyPerFrame = kShockDamage;
    car.MaxSpeed = stats.Speed * stats.Speed;
    car.Turn_Speed = stats.Turn * kStep;
    car.Turn_Smooth = true; // or it would twitch from side to side on a straight run
    car.Turn_SmoothSpeed = 0.25f;
    car.ResourcesCounter_Max = stats.Drops;
    car.ActiveRadiusToTarget = kWholeLevel;
}

// Dividing by the car's own acceleration makes the creep equally strong for all: a nipper gets 5 /
// 20 = 0.25 and a crusher 5 / 16 = 0.31, and both end at 5.
void AddDriver(Car_Enemy& car, const EnemyStats& stats) {
    auto& agent = car.node().Add<NM_AgentSystem>();
    agent.Car_EnemyController = car;
    agent.MaxFrameToCalcPath = 15;
    agent.NotTornAmplitude = 0.5f;
    // A stand-off of zero marks a biter or a brute, which keeps the agent's own default distance.
    if (stats.StandOff > 0)
        agent.DistanceToTargetForChangeAcceleration = stats.StandOff;
    // A biter at its prey's tail only creeps too: shoving on, it drove its nose under the prey's tail and held it
    // perched there, pushing at a fifth as a car does that stands on another, for as long as it liked.
    agent.MultiplieAccelerationNearTarget = kCreepAcceleration / stats.Acceleration;
}

void AddBar(Car_Enemy& car, const CarModel& model) {
    AddEnemyBar(car, model.Name);
}

} // namespace

// Looks the model up by name, so a caller needs only the car and that name. Just the minion's bar
// hides at full health; the others show theirs from the start.
void AddEnemyBar(Car_Enemy& car, std::string_view name) {
    const CarModel& model = models::CarNamed(name);
    const bool isBoss = model.Kind == CarKind::Boss;
    Node& holder = car.node().AddChild("display");
    car.barSystem = AddWorldBar(holder, {.Height = RoofHeight(model),
                                         .Width = isBoss ? 3.4f : 1.5f,
                                         .Fill = isBoss ? ui::Role::Selected : ui::Role::Close,
                                         .HidesWhenFull = model.Kind == CarKind::Minion});
    car.Scraps_ListOff.emplace_back(holder);
}

namespace {

// Without a turret on the rig, or for the minion, TopGunPlatform is left as it was, so users must
// test it first, as PlaceEnemy does.
void Arm(Car_Enemy& car, const CarRig& rig, Pool::Enemy kind) {
    if (!rig.Turret || kind == Pool::Enemy::enemy_01_01_minion)
        return;
    car.TopGunPlatform = AddEnemyTurret(*rig.Turret, kind);
    car.TopGunPlatform->node().SetActive(false); // until a wave or a placement arms it
}

// The timer is switched off before the sparks and the sound are added, so that they wait until the
// node is activated.
void LightFuse(Car_Enemy& grub, const CarModel& model, const CarRig& rig) {
    Node& timer = rig.Body->AddChild("timer");
    timer.SetActive(false);
    const Bounds shape = model.Model.bounds();
    // The point lies on top towards the tail, in the root's space, but the timer hangs on the
    // body. TransformPoint bridges the two. With a rear edge at -1, it sits at -0.7.
    timer.SetPosition(rig.Root->TransformPoint({0, shape.Max.y, shape.Min.z * 0.7f}));
    effects::FuseSparks(timer);
    grub.studioEventEmitter_TimerToBoom = timer.Add<SoundEmitter>(sounds::kGrubTimer);
    grub.BombTypeBoom = Pool::Bomb::Bomb_Minion_boss_1;
    grub.Explosion_effect = Pool::Exp::none; // the bomb brings its own
    grub.timeToBoom = 6;
}

// So that the player can tell which enemy to hunt.
void ShowCardKey(Car_Enemy& car, const CarModel& model) {
    Node& holder = car.node().AddChild("card_key", Vec3::Up * (RoofHeight(model) + 1.9f));
    Node& key = models::Add(holder, "art", models::items::CardKey);
    effects::Glint(holder, palette::kRed);
    // A full turn ends in the pose where it began, so the loop shows no jump.
    holder.Add<Animator>().AddState("spin").Turn(key, {{0, {}}, {2, {0, 360, 0}}}).Loop();
    car.Scraps_ListOff.emplace_back(holder);
}

// The name must be checked here, since BuildEnemy dereferences its lookup without a test.
void PlaceEnemy(Node& root, const levels::Placement& placement) {
    const std::string name = placement.Text("model", "nipper");
    if (!FindEnemyStats(name))
        placement.Fail(fmt::format("there is no enemy \"{}\"", name));

    Car_Enemy& car = BuildEnemy(root, name);
    root.Translate(Vec3::Up * kCarRideHeight, Space::World);
    // Has to follow BuildEnemy, which sets a radius of 200 to hunt across the whole level. A
    // placed enemy wakes at 22 unless its placement says otherwise.
    car.ActiveRadiusToTarget = placement.Number("radius", kPlacedWakeRadius);
    if (car.TopGunPlatform && placement.Flag("gun"))
        car.TopGunPlatform->node().SetActive(true);
    if (placement.Flag("wanders"))
        MakeWanderer(car);
    car.Drop_CardKey_AfterDead = placement.Flag("key");
    if (car.Drop_CardKey_AfterDead)
        ShowCardKey(car, models::CarNamed(name));
}

} // namespace

// `name` must be in the roster, or the lookup yields null. The templates pass roster names, and
// PlaceEnemy checks its own.
Car_Enemy& BuildEnemy(Node& root, std::string_view name) {
    const CarModel& model = models::CarNamed(name);
    const EnemyStats& stats = *FindEnemyStats(name);
    Car_Enemy& car = AddRules(root, stats.Kind);
    // Lean falls as grip rises: a nipper with grip 3 gets about 13.3, a crusher with grip 8 gets
    // 5.
    const CarRig rig = BuildChassis(car, model,
                                    {.Mass = stats.Mass,
                                     .Acceleration = stats.Acceleration,
                                     .Grip = stats.Grip,
                                     .Lean = 40 / stats.Grip,
                                     .Paint = stats.Paint,
                                     .Explosion = Pool::Exp::explosion_alien_death_01});
    Tune(car, stats);
    AddMouth(car, model, rig);
    AddDriver(car, stats);
    AddBar(car, model);
    Arm(car, rig, stats.Kind);
    // The first boss has a voice builder of its own, so the Voice in its roster row isn't used
    // here.
    car.carEnemySoundSystem =
        stats.Kind == Car_Enemy_Boss_01 ? sounds::AddRampagerVoice(root) : sounds::AddEnemyVoice(root, stats.Voice);
    car.minDistToPlayerToPlaySoundAttack = model.Hull.Size().z + 2;

    if (model.Kind == CarKind::Minion)
        LightFuse(car, model, rig);
    // Comes last, when the shared parts exist and their common values are set, so a boss's own
    // set-up has the final word.
    if (model.Kind == CarKind::Boss)
        MakeBoss(car, model, rig);
    return car;
}

void RegisterEnemyCars() {
    // The roster is a static table, so the references captured here remain valid when a template
    // is built later.
    for (const EnemyStats& stats : EnemyRoster()) {
        Templates::Register(PoolTemplatePath(stats.Kind), [&](Node& root) { BuildEnemy(root, stats.Name); });
        // The model alone, without rules or a driver: nothing here sets the attack flag, so its
        // jaws just pant.
        Templates::Register(fmt::format("Enemies/art/{}", stats.Name), [&](Node& root) {
            AnimateJaws(models::AddCar(root, "art", models::CarNamed(stats.Name), models::Detail::Fine));
        });
    }
    // These options are the ones that PlaceEnemy reads; keep the two lists in step.
    levels::RegisterObjectKind("enemy", {.Build = PlaceEnemy,
                                         .Radius = 3,
                                         .Options = {"model", "radius", "gun", "wanders", "key"},
                                         .MustBeReachable = true});
}

} // namespace gm
