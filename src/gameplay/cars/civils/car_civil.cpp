/*
 * Drives a civil car that cruises, backs away from walls and flees from the player or enemies.
 * Each physics step picks the direction flags and speed limit, and the base class then moves the
 * car by them. Wall escape takes precedence over fleeing, and routines serve as the timers for
 * both. Damage also refreshes the health bar, and death switches the car off after a delay.
 */
#include "gameplay/cars/civils/car_civil.h"

#include "engine/physics/physics.h"
#include "gameplay/audio/car_civil_sound.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/bar_system.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"

namespace gm {
namespace {

// Lifts the ray half a unit above the car's origin.
constexpr Vec3 kWallRayOffset{0, 0.5f, 0};

// Does nothing but last: a running handle means that its gate is closed.
Routine Pause(float seconds) {
    co_await Seconds(seconds);
}

// No enemy is told apart from an enemy standing at the world's origin, which is seen like any other.
std::optional<Vec3> NearestEnemy(Level_Controller& level, Vec3 from) {
    std::optional<Vec3> nearest;
    if (!level.Enemy_Generator)
        return nearest;
    for (const Ref<Car_Enemy>& enemy : level.Enemy_Generator->GetAllEnemies()) {
        if (enemy && (!nearest || Distance(from, enemy->node().Position()) < Distance(from, *nearest)))
            nearest = enemy->node().Position();
    }
    return nearest;
}

} // namespace

void Car_Civil::OnEnable() {
    Car::OnEnable();
    UpdateHpBar();
    _colliders = node().GetAllInChildren<Collider>();
    // Sensors keep a layer of their own: on the cars' layer, every blast and bite would find the car twice.
    std::erase_if(_colliders, [](const Ref<Collider>& collider) { return collider->IsTrigger(); });
    // Needed on every enable, since a car that died earlier was left on the wreck layer.
    SetCollidersLayer(Layers::kEnemy);
}

void Car_Civil::OnDisable() {
    Car::OnDisable();
    // Without this, a car switched off in the middle of an escape would come back still reversing,
    // with no routine left to end it.
    _escapeWall = goBack = turnLeft = turnRight = false;
    for (RoutineHandle* routine : {&_co_IsWallLogic_Cor, &_co_MoveCanSelectDelayer, &_co_MoveCanEndDelayer})
        StopRoutine(*routine);
}

void Car_Civil::SetCollidersLayer(int layer) {
    for (const Ref<Collider>& collider : _colliders)
        collider->node().SetLayer(layer);
}

void Car_Civil::OnPhysicsStep() {
    if (!CanGo || IsDeath || shocked || !Level_Controller::IsGamePlay)
        return;
    if (carCivilSoundSystem && carCivilSoundSystem->IsCanPlayIdle())
        carCivilSoundSystem->PlayOneShotByEvent(CarSoundEvents::CivilEvents::Idle);

    if (!_escapeWall)
        WatchForWall();
    // In the second part of a wall escape goBack is already false while _escapeWall still holds,
    // so neither branch runs and the car drives straight on.
    if (goBack && (_escapeWall || _co_MoveCanSelectDelayer.IsRunning()))
        GoBack();
    else if (!_escapeWall)
        Cruise();
    Car::OnPhysicsStep();
}

void Car_Civil::WatchForWall() {
    _currentTime += Time::Delta();
    if (_currentTime <= TimeToCheckWall)
        return;
    _currentTime = 0;
    // This limit lasts only if an escape begins; otherwise Cruise sets its own again.
    currentMaxSpeed = GoBack_MaxSpeed;

    const Vec3 eye = node().Position() + kWallRayOffset;
    const auto wall = Physics::Raycast(eye, node().Forward(), DistanceCheckWall, MaskOf(Layers::kWall));
    if (!wall || wall->Other->IsTrigger())
        return;
    const Ref<RigidBody> body = wall->Other->Body();
    // A body that physics can move may be pushed aside, so only a fixed or kinematic obstacle
    // starts an escape.
    const bool givesWay = body && !body->IsKinematic();
    if (!givesWay)
        _co_IsWallLogic_Cor = StartRoutine(EscapeWall());
}

// With a turn of 1 second and a selection time of 3, the car reverses in a random turn for 1
// second, goes ahead for 2, and only then watches for walls again. The selection time should not
// be the shorter one.
Routine Car_Civil::EscapeWall() {
    _escapeWall = goBack = true;
    turnRight = Random().Range(0, 2) == 1;
    turnLeft = !turnRight;
    co_await Seconds(TimeDuringTurn_EscapingWall);

    turnLeft = turnRight = goBack = false;
    co_await Seconds(TimeToSelectTurn_EscapingWall - TimeDuringTurn_EscapingWall);
    _escapeWall = false;
}

void Car_Civil::GoBack() {
    if (onGround && Body_RB->Velocity().SqrLength() < GoBack_MaxSpeed)
        Body_RB->AddForce(-node().Forward() * GoBack_SpeedAcseleration, ForceMode::Acceleration);
}

void Car_Civil::Cruise() {
    goBack = false;
    currentMaxSpeed = NormalDriveMaxSpeed;
    // A turn chosen by FleeFrom is held until its end gate opens, then the car straightens.
    if (!_co_MoveCanEndDelayer.IsRunning())
        turnLeft = turnRight = false;
    if (const std::optional<Vec3> threat = Threat())
        FleeFrom(*threat);
}

// Without a player there is no threat in any mode, even one that concerns enemies alone. When both
// count, the nearer one wins, and a tie goes to the player.
std::optional<Vec3> Car_Civil::Threat() const {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (CurrentEscapingMode == EscapingMode::None || !level || !level->Player)
        return std::nullopt;
    const Vec3 player = level->Player->node().Position();
    if (CurrentEscapingMode == EscapingMode::EscapingPlayer)
        return player;

    const Vec3 here = node().Position();
    const std::optional<Vec3> enemy = NearestEnemy(*level, here);
    if (!enemy || CurrentEscapingMode == EscapingMode::EscapingEnemy)
        return enemy;
    return Distance(here, *enemy) < Distance(here, player) ? *enemy : player;
}

void Car_Civil::FleeFrom(Vec3 threat) {
    const Vec3 away = node().Position() - threat;
    if (away.Length() >= ActiveRadiusToTarget)
        return;
    // The higher limit applies at every step within the radius, even while the choice of a new
    // turn is still barred.
    currentMaxSpeed = MaxSpeed;
    if (_co_MoveCanSelectDelayer.IsRunning())
        return;

    // Measures how far the way out lies to the side, and grows with the distance as well as the
    // angle. A positive value turns right. It is near zero when the threat is straight ahead or
    // straight behind, and the car then keeps its course.
    const float toTheLeft = Cross(node().Forward(), away).y;
    const bool turns = std::abs(toTheLeft) > TurnAmplitudeMin && std::abs(toTheLeft) < TurnAmplitudeMax;
    turnRight = turns && toTheLeft > 0;
    turnLeft = turns && toTheLeft < 0;
    // Only an actual turn closes the gates, so a car that kept straight may choose again on the
    // next step.
    if (turns) {
        CloseGate(_co_MoveCanSelectDelayer, TimeEscapingToSelectTurn, RandomTimeEscapingToSelectTurn);
        CloseGate(_co_MoveCanEndDelayer, TimeEscapingDuringTurn, RandomTimeEscapingDuringTurn);
    }
}

// With 2 seconds and 1 extra, the gate stays closed for between 2 and 3. A gate already closed is
// not extended.
void Car_Civil::CloseGate(RoutineHandle& gate, float seconds, float extraSeconds) {
    if (!gate.IsRunning())
        gate = StartRoutine(Pause(seconds + Random().Range(0.f, extraSeconds)));
}

void Car_Civil::GetDmgByType(Ref<Node> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar) {
    if (!Level_Controller::IsGamePlay)
        return;
    Car::GetDmgByType(attakerGO, damageType, dmg, attackerCar);
    UpdateHpBar();
}

void Car_Civil::UpdateHpBar() {
    // A dead car's bar is left alone, so the killing hit does not redraw it.
    if (hpBarSystem && !IsDeath)
        hpBarSystem->SetProcBarValue(HP_CurrentPoints / HP_StartPoints);
}

void Car_Civil::DeathFunctional() {
    if (IsDeath)
        return;
    Car::DeathFunctional();
    if (carCivilSoundSystem)
        carCivilSoundSystem->PlayOneShotByEvent(CarSoundEvents::CivilEvents::Dead);
    SetCollidersLayer(Layers::kWreck);
    // A node that is already off needs no delayed switch-off.
    if (node().IsActive())
        StartRoutine(DeathDelayer());
}

Routine Car_Civil::DeathDelayer() {
    co_await Seconds(DeathDelay_Sec);
    node().SetActive(false);
}

} // namespace gm
