// How a car hurts and is hurt: the one damage entry, kill reports, shocks, burning and sparks.

#include "engine/particles/particle_system.h"
#include "gameplay/cars/car.h"
#include "gameplay/cars/car_on_car_effect.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/gadgets/car_powershield.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/cars/player/car_player_turbo_bite.h"
#include "gameplay/game/arena.h"
#include "gameplay/game/game.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_shauts.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/shop/weekly_missions_manager.h"

namespace gm {
namespace {

// Null when the pool gave no node or the node carries no such effect, so callers test the result.
// Init leaves the effect hidden, and the caller shows it later with SetOn.
Ref<Car_OnCar_Effect> Following(Ref<Node> pooled, Node& target) {
    const Ref<Car_OnCar_Effect> effect = pooled ? pooled->Get<Car_OnCar_Effect>() : nullptr;
    if (effect)
        effect->Init(target);
    return effect;
}

// The field is emptied before End is called, so a second call finds null and does nothing, and the
// field is free for the next effect while the old one still fades.
void EndAndForget(Ref<Car_OnCar_Effect>& effect) {
    if (const Ref<Car_OnCar_Effect> held = std::exchange(effect, nullptr))
        held->End();
}

} // namespace

// The turbo bite comes on top of the ordinary bite: the victim takes EatDmgPerFrame whether or not
// it is running.
void Car::EatCarAction(Car& car) {
    if (TurboBite && TurboBite->IsBiting()) {
        TurboBite->BiteEnemy();
        if (const Ref<HUD_Controller> hud = Level_Controller::PlayPanel())
            hud->Shauts->ShowTurboBite();
    }
    car.GetDmgByType(node(), DamageType::Eat, EatDmgPerFrame, this);
}

// A hit passes through in a fixed order: immunity, attacker, sparing, rate, shield, health, then
// death and its report. A hit refused by the first test leaves the remembered attacker as it was.
void Car::GetDmgByType(Ref<Node>, DamageType damageType, float dmg, Ref<Car> attackerCar) {
    if (!Level_Controller::IsGamePlay || std::ranges::count(immunityDamageType, damageType) > 0)
        return;
    // Both fields must be set before IsSparedByAttacker and AmountFromAttacker, which take no
    // attacker of their own and read these. A spared hit still replaces the attacker remembered
    // from the hit before.
    _attakerCar = attackerCar;
    _attackerActorType = attackerCar ? attackerCar->CurrentActorType : ActorType::None;
    if (IsSparedByAttacker())
        return;

    float amount = AmountFromAttacker(dmg);
    // The shield is given the amount after the attacker's own rate has been applied and before any
    // health is taken.
    if (CarGadgetsSystem && CarGadgetsSystem->car_Powershield)
        CarGadgetsSystem->car_Powershield->SetDamageToShield(amount);
    // Health stops at zero: 5 points hit for 8 leave 0, not -3.
    HP_CurrentPoints = std::max(HP_CurrentPoints - amount, 0.f);
    StartPlayingBiteScraps();

    const bool isPlayer = CurrentActorType == ActorType::Player;
    if (const Ref<Level_Controller> level = isPlayer && amount > 0 ? Level_Controller::Instance() : nullptr)
        level->Action_SetDamageToPlayer();
    // A car already dead goes no further, so later hits on it neither repeat the death nor report
    // a second kill.
    if (IsDeath || HP_CurrentPoints > 0)
        return;

    // Set before the player's early return, so the cause is known for the player too, although its
    // death is not carried out here.
    _lastDamageTypeToDeath = damageType;
    if (isPlayer)
        return; // it may still be revived
    const ActorType killer = _attackerActorType;
    DeathFunctional();
    _attackerActorType = killer; // a minion's dying blast hits the minion too
    if (!arena::InGarage())
        ReportKill(damageType);
}

// The sparing is not mutual. A boss is spared by enemies and minions, and a minion by enemies and
// bosses, but a minion can hurt another minion, and an ordinary enemy is spared by nobody.
bool Car::IsSparedByAttacker() const {
    using enum ActorType;
    if (CurrentActorType == Boss)
        return _attackerActorType == Enemy || _attackerActorType == Minion;
    return CurrentActorType == Minion && (_attackerActorType == Enemy || _attackerActorType == Boss);
}

// An ordinary enemy has rates of its own against civil cars and its own kind, whatever it hits them with.
float Car::AmountFromAttacker(float dmg) const {
    // Stays null when the attacker is not an ordinary enemy or is no Car_Enemy, and the damage
    // then passes unchanged.
    const Ref<Car_Enemy> enemy = _attackerActorType == ActorType::Enemy ? _attakerCar.As<Car_Enemy>() : nullptr;
    if (enemy && CurrentActorType == ActorType::Civil)
        return enemy->EatDmgCivilPerFrame;
    if (enemy && CurrentActorType == ActorType::Enemy)
        return enemy->EatDmgEnemyPerFrame;
    return dmg;
}

// For the statistics and the weekly missions. The level's missions hear of every death through OnDeath.
void Car::ReportKill(DamageType damageType) {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    const bool isEnemy = CurrentActorType == ActorType::Enemy;
    if (!level || (!isEnemy && CurrentActorType != ActorType::Civil))
        return;

    const bool byPlayer = _attackerActorType == ActorType::Player;
    // Past the guard above the victim is either an enemy or a civil car, so a choice of two is
    // enough.
    const auto countForPlayer = [&] {
        isEnemy ? level->Action_EnemyKilledByPlayer(node()) : level->Action_CivilKilledByPlayer(node());
    };
    using Weekly = WeeklyMissions_Manager;

    // The first branch that fits is the only one taken. A kill with no fitting branch, such as one
    // by flame, is not counted here at all.
    if (damageType == DamageType::Eat && byPlayer) {
        countForPlayer();
        Weekly::Instance().AddMissionAction(Weekly::Type::EatsKills, 1);
    } else if (damageType == DamageType::Eat && !isEnemy && _attackerActorType == ActorType::Enemy) {
        level->Action_CivilKilledByEnemy(node());
    } else if (damageType == DamageType::Bomb) {
        countForPlayer();
        Weekly::Instance().AddMissionAction(Weekly::Type::BombKills, 1);
        if (isEnemy && byPlayer)
            level->Action_EnemyKilled_ByPlayer_ByBombs();
    } else if (damageType == DamageType::Ram && byPlayer) {
        countForPlayer();
    } else if (damageType == DamageType::Bullet && isEnemy && byPlayer) {
        level->Action_EnemyKilled_ByPlayer_ByGun();
    } else if (damageType == DamageType::EatTuboBite && isEnemy) {
        level->Action_EnemyKilled_ByPlayer_ByMegaBite();
    }
}

// The percentage scales both length and damage. At 50, a shock of 4 seconds and 2 damage a frame
// becomes 2 seconds at 1, about a quarter of the total. A car already shocked ignores a new shock.
void Car::Shocker(float sec, float dmg) {
    if (!shocked && node().IsActive())
        StartRoutine(ShockerDelayer(sec * ShokerPercent / 100, dmg * ShokerPercent / 100));
}

Routine Car::ShockerDelayer(float sec, float dmg) {
    if (!_shockerEffect) // a second shock in one frame shares the first one's
        _shockerEffect = Following(Pool::GetExp(Pool::Exp::GFX_shockCharges_blue), node());
    if (_shockerEffect)
        co_await NextFrame();
    // Tested again because the effect may have been ended and forgotten during the frame of
    // waiting.
    if (_shockerEffect)
        _shockerEffect->SetOn(true);

    shocked = true;
    SetMouthAndRamsActive(false);
    // A shock without damage is one plain wait, and the loop below is then skipped. With damage,
    // the loop itself measures the time and stops early if the car dies.
    if (dmg <= 0)
        co_await Seconds(sec);
    for (float t = sec; dmg > 0 && t > 0 && !IsDeath; t -= Time::Delta()) {
        GetDmgByType(node(), DamageType::Eat, dmg, this);
        co_await NextFrame();
    }

    EndShockEffect();
    shocked = false;
    // A car that has left play during the shock keeps its mouth and rams off.
    if (IsInPlay())
        SetMouthAndRamsActive(true);
}

void Car::EndShockEffect() {
    EndAndForget(_shockerEffect);
}

// The held effect doubles as the sign that the car is burning: while it is set, another flame is
// ignored and does not lengthen the first. FlameConnector must exist because the routine
// dereferences it.
void Car::Flame(float time, float dmg, Pool::FlamesOnCar flame) {
    if (!_flameEffect && FlameConnector && node().IsActive())
        StartRoutine(FlameDelayer(time, dmg, flame));
}

Routine Car::FlameDelayer(float time, float dmg, Pool::FlamesOnCar flame) {
    _flameEffect = Following(Pool::GetFlameForCar(flame), *FlameConnector);
    co_await NextFrame();
    if (_flameEffect)
        _flameEffect->SetOn(true);

    while (time > 0 && !IsDeath) {
        // Burning time is used up only while play runs, so a pause neither hurts the car nor
        // shortens the fire.
        if (Level_Controller::IsGamePlay) {
            // With no attacker the type is None, so nobody is spared and the damage is not
            // replaced by an enemy's own rate.
            GetDmgByType(node(), DamageType::Flame, dmg, nullptr);
            time -= Time::Delta();
        }
        co_await NextFrame();
    }
    TryDisableFlameEffect();
}

void Car::TryDisableFlameEffect() {
    EndAndForget(_flameEffect);
}

void Car::StartPlayingBiteScraps() {
    // Hits that come while the sparks already play return here, so they neither restart the
    // particles nor reset the attenuation time.
    if (_isPlayingBiteScrapsParticleSystem || !BiteScrapsParticleSystem ||
        Game::currentState != Game::GameState::Level || !Level_Controller::IsGamePlay)
        return;
    _isPlayingBiteScrapsParticleSystem = true;
    _currentTimeToAttenuation = 0;
    // The first system is required by the guard above; the second is optional.
    for (const Ref<ParticleSystem>& sparks : {BiteScrapsParticleSystem, BiteScrapsParticleSystem2}) {
        if (sparks) {
            sparks->node().SetActive(true);
            sparks->Play();
        }
    }
}

void Car::StopPlayingBiteScraps() {
    _isPlayingBiteScrapsParticleSystem = false;
    for (const Ref<ParticleSystem>& sparks : {BiteScrapsParticleSystem, BiteScrapsParticleSystem2}) {
        if (sparks)
            sparks->Stop();
    }
}

} // namespace gm
