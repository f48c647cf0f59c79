/*
 * Carries an alien car from its start out of the pool, through hunting and damage, to its death.
 * During play a physics step drives the base car and, at intervals, lets an aggressive one look
 * for the nearest prey, which is left in TargetToMove. Death goes through DeathFunctional, which
 * ignores a car already dead and leaves the wreck to a delayed routine. A minion's fuse calls Boom
 * directly, while a collision gets there by way of DeathFunctional.
 */
#include "gameplay/cars/enemies/car_enemy.h"

#include "engine/physics/collision.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/audio/car_enemy_sound.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/game.h"
#include "gameplay/hud/bar_system.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/card_key_object.h"
#include "gameplay/weapons/bombs/bomb.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {
namespace {

using Sounds = CarSoundEvents::EnemyEvents;

constexpr float kSightRange = 100;
constexpr int kStepsBetweenMeasurements = 10;
constexpr int kFramesBeforeFirstTarget = 4;
constexpr float kFullFuse = 100; // the ticking sound's parameter runs from this to 0

// True on every (limit + 1)th call.
bool IsDue(int& counter, int limit) {
    // With a limit of 10, ten calls count from 0 up to 10, and the eleventh wraps to 0 and returns
    // true. A limit of 0 makes every call due.
    counter = counter < limit ? counter + 1 : 0;
    return counter == 0;
}

} // namespace

// A car from the pool comes back as its template made it, whatever its last life changed.
void Car_Enemy::OnEnable() {
    // The template's hit points are noted on the first enabling, before anything below can use a
    // changed value, and put back on later ones.
    _hpOnAwake = _hpOnAwake.value_or(HP_StartPoints);
    HP_StartPoints = *_hpOnAwake;
    Car::OnEnable();
    IsDeath = false;
    HP_CurrentPoints = HP_StartPoints;
    UpdateHpBar();
    StartRoutine(StartDelar());

    if (IsMinion()) {
        // A fuse left from the last life must not burn on beside the new one.
        StopCor_DelayerToBoom();
        if (Level_Controller::IsGamePlay)
            _delayerToBoom_Cor = StartRoutine(DelayerToBoom_Cor());
    }
}

void Car_Enemy::OnDisable() {
    Car::OnDisable();
    // A pooled car must not wake up still chasing the prey of its last life.
    TargetToMove = nullptr;
}

void Car_Enemy::Init(Action<Car&> onDeath, bool isHaveGun) {
    // Init may come before the first enabling, when nothing has been noted yet; the current value
    // then stands.
    HP_StartPoints = _hpOnAwake.value_or(HP_StartPoints);
    Car::Init(std::move(onDeath));
    if (TopGunPlatform)
        TopGunPlatform->node().SetActive(isHaveGun);
    UpdateHpBar();
}

// An enemy in the test room is a target that stands: it neither drives nor hunts.
Routine Car_Enemy::StartDelar() {
    co_await Until([] { return Level_Controller::IsGamePlay || arena::InTestRoom(); });
    if (arena::InTestRoom())
        co_return;
    co_await Frames(kFramesBeforeFirstTarget);
    // This first target bridges the time until a search is due. An escaping car makes no searches
    // in OnPhysicsStep, so there the player is not replaced.
    if (const Ref<Level_Controller> level = Level_Controller::Instance(); level && level->Player)
        TargetToMove = level->Player->node();
}

void Car_Enemy::OnPhysicsStep() {
    // Outside play, and in the test room, the car neither drives nor searches, but it still
    // measures and growls.
    if (!arena::InTestRoom() && Level_Controller::IsGamePlay) {
        Car::OnPhysicsStep();
        if (behaviorType == BehaviorType::Aggressive && IsDue(_currentFrameToFindTarget, maxFrameToFindTarget))
            FindTarget();
    }
    MeasureDistanceToTarget();
    Growl();
}

void Car_Enemy::FindTarget() {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level)
        return;

    // Cleared first, so that a search that finds nothing in range leaves the car without a target
    // instead of with a stale one.
    TargetToMove = nullptr;
    float nearest = kSightRange;
    const auto consider = [&](Node& prey) {
        const float distance = Distance(node().Position(), prey.Position());
        // Starting from the sight range, this ignores prey at 100 or beyond. With a civil car at
        // 40 and the player at 25, nearest drops to 40 and then to 25, and the player is chosen.
        // On a tie the one considered earlier stays, so a civil car wins over the player.
        if (distance < nearest) {
            nearest = distance;
            TargetToMove = prey;
        }
    };
    if (CurrentActorType != ActorType::Boss && level->Civil_Generator) {
        for (const Ref<Car_Civil>& civil : level->Civil_Generator->GetAllCivils()) {
            // Civil cars switched off for being far from the player are no prey.
            if (civil && civil->node().IsActive() && !civil->IsDeath)
                consider(civil->node());
        }
    }
    if (level->Player)
        consider(level->Player->node());
}

void Car_Enemy::MeasureDistanceToTarget() {
    if (TargetToMove && IsDue(_curFrameToCalcDistToTarget, kStepsBetweenMeasurements))
        _distToTarget = Distance(node().Position(), TargetToMove->Position());
}

void Car_Enemy::Growl() {
    if (!carEnemySoundSystem || IsDeath)
        return;
    if (carEnemySoundSystem->IsCanPlayIdle())
        carEnemySoundSystem->PlayOneShotByEvent(Sounds::Idle);
    if (_distToTarget < minDistToPlayerToPlaySoundAttack && carEnemySoundSystem->IsCanPlayAttack())
        carEnemySoundSystem->PlayOneShotByEvent(Sounds::Attack);
}

void Car_Enemy::GetDmgByType(Ref<Node> attakerGO, DamageType damageType, float dmg, Ref<Car> attackerCar) {
    if (!Level_Controller::IsGamePlay || !node().IsActive())
        return;
    Car::GetDmgByType(attakerGO, damageType, dmg, attackerCar);
    UpdateHpBar();
}

void Car_Enemy::UpdateHpBar() {
    if (barSystem && !IsDeath)
        barSystem->SetProcBarValue(HP_CurrentPoints / HP_StartPoints);
}

void Car_Enemy::DeathFunctional() {
    // This comes before the check for death, so that even a repeated call silences the fuse, and
    // before the blast below, so that the timer cannot set off another.
    StopCor_DelayerToBoom();
    if (IsDeath)
        return;

    if (Drop_CardKey_AfterDead)
        DropCardKey();
    Car::DeathFunctional();
    if (carEnemySoundSystem)
        carEnemySoundSystem->PlayOneShotByEvent(Sounds::Dead);
    // A minion goes off however it was killed, by gunfire as much as by contact.
    if (IsMinion())
        Boom();
    // By now the node may have been switched off, and then there is no wreck to wait for.
    if (node().IsActive())
        StartRoutine(DeathDelayer());
}

void Car_Enemy::DropCardKey() {
    const std::string& path = GameConstants::instance().PathToPrefab_missionObjective_collectible_card_RED;
    const Template key = Templates::Load(path);
    // A missing template costs the player the key but does not interrupt the death.
    if (!key) {
        Log::Error("No template \"{}\" is registered", path);
        return;
    }
    const Vec3 at = PointDropResources ? PointDropResources->Position() : node().Position();
    const Ref<CardKeyObject> card = key.Instantiate(at, Quat::Identity).Get<CardKeyObject>();
    if (card)
        card->Drop();
    else
        Log::Error("The template \"{}\" is no card key", path);
}

Routine Car_Enemy::DeathDelayer() {
    co_await Seconds(DeathDelay_Sec);
    node().SetActive(false);
}

void Car_Enemy::SetEndGame() {
    Car::SetEndGame();
    if (barSystem)
        barSystem->node().SetActive(false);
    StopCor_DelayerToBoom();
}

Routine Car_Enemy::DelayerToBoom_Cor() {
    const Ref<SoundEmitter> ticking = studioEventEmitter_TimerToBoom;
    if (ticking)
        ticking->node().SetActive(true);
    const SoundParameterId fuseLeft = ticking ? ticking->FindParameter("enemy_timer") : SoundParameterId{};

    // The fuse counts frame time, so it stands still while the game is paused. With timeToBoom at
    // 0 or less the loop is skipped, and the division in it with it, and the blast comes at once.
    for (float t = 0; t < timeToBoom;) {
        t += Time::Delta();
        // The parameter falls in a straight line: 3.5 seconds into a fuse of 7 it is 100 - 350 / 7
        // = 50.
        if (ticking)
            ticking->SetParameter(fuseLeft, kFullFuse - t * kFullFuse / timeToBoom);
        co_await NextFrame();
    }
    Boom();
}

void Car_Enemy::StopCor_DelayerToBoom() {
    StopRoutine(_delayerToBoom_Cor);
    if (studioEventEmitter_TimerToBoom)
        studioEventEmitter_TimerToBoom->node().SetActive(false);
}

void Car_Enemy::Boom() {
    // The blast can reach the minion itself, whose death calls Boom again from inside bomb->Boom;
    // that inner call ends here.
    if (_isBooming) // killed by its own blast
        return;
    const Ref<Node> pooled = Pool::GetBomb(BombTypeBoom);
    if (!pooled)
        return;
    const Ref<Bomb> bomb = pooled->Get<Bomb>();
    if (!bomb) {
        Log::Error("The pool's \"{}\" is no bomb", Pool::Name(BombTypeBoom));
        // Switched off again, or the wrong object would be left standing in the scene.
        pooled->SetActive(false);
        return;
    }
    pooled->SetPosition(node().Position());
    // Both settings are made for each blast, since a pooled bomb may have served another owner
    // before.
    bomb->SetDmgPlayer(true);
    bomb->setDmgBoss = false;
    // The flag covers just the span of the call below, so it guards against damage dealt within
    // that call, not later.
    _isBooming = true;
    bomb->Boom(true);
    _isBooming = false;
}

void Car_Enemy::OnCollisionEnter(const Collision& hit) {
    // For other enemies, and for a minion already dead, level stays null and the contact is
    // ignored.
    const Ref<Level_Controller> level = IsMinion() && !IsDeath ? Level_Controller::Instance() : nullptr;
    Ref<Car> prey;
    // Contact goes through DeathFunctional and not straight to Boom, so the fuse is stopped and
    // the wreck's removal is scheduled along with the blast.
    if (level && level->TryGetCarByInstanceID(hit.Other.node().InstanceId(), prey, false, true, true))
        DeathFunctional();
}

} // namespace gm
