#include "content/templates/cars/boss_cars.h"

#include "content/effects/effects.h"
#include "content/sounds/sound_paths.h"
#include "content/templates/cars/car_chassis.h"
#include "content/templates/cars/turbo_rig.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/cars/cars_anim.h"
#include "gameplay/cars/enemies/car_boss_2.h"
#include "gameplay/cars/enemies/car_boss_turbo_bite.h"
#include "gameplay/cars/enemies/nm_agent_system.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

using models::CarModel;
using models::CarRig;

// A boss that comes back meets a much stronger car: its numbers are set for a fight as long as the first, a minute or
// more, not as a copy of the first's.
struct Rematch {
    int Pack, Level;
    float HitPoints, Damage; // factors
};

constexpr Rematch kRematches[] = {{2, 15, 3.8f, 1.6f}, {2, 20, 0.66f, 1.2f}};

Rematch CurrentStrength() {
    const Progress::Levels& saved = Progress::levels();
    for (const Rematch& rematch : kRematches) {
        if (rematch.Pack == saved.LastLoad_Pack && rematch.Level == saved.LastLoad_Level)
            return rematch;
    }
    return {0, 0, 1, 1};
}

CarBoss_TurboBite& AddDashJaws(Node& car, const CarModel& model, const CarRig& rig) {
    const PhantomJaws phantom = AddPhantomJaws(car, model, palette::kAlienPink);
    phantom.Effect->Add<SoundEmitter>(sounds::kTurboBite);
    const Ref<Animator> flames = AddTurboFlames(rig);
    phantom.Motion->State("open").OnEnter([flames] { flames->SetBool(cars_anim::kIsOn, true); });
    phantom.Motion->State("away").OnEnter([flames] { flames->SetBool(cars_anim::kIsOn, false); });

    auto& jaws = phantom.Root->Add<CarBoss_TurboBite>();
    jaws.biteAnimator = phantom.Motion;
    jaws.jawLeft_Transform = phantom.Top;
    jaws.jawRight_Transform = phantom.Bottom;
    jaws.jawMaterial = phantom.Skin;
    jaws.biteEffectGO = phantom.Effect;
    jaws.alphaSpeed = 4;
    jaws.scaleSpeed = 0.15f;
    jaws.light_Speed = 0.8f;
    jaws.minLightIntensity = 0.65f;
    return jaws;
}

// The dash gathers speed slowly enough to be seen coming, and runs on far past a player who dodges.
void MakeDasher(Car_Boss_2& boss, const CarModel& model, const CarRig& rig, float damageFactor) {
    boss.turboBiteSystem = AddDashJaws(boss.node(), model, rig);
    boss.minDistToTurboBite = 7;
    boss.maxDistToTurboBite = 17;
    boss.minAngleToTurboBite = 14;
    boss.timeReloadTurboBite = 4;
    boss.timeDurationTurboBite = 1.5f;
    boss.turboMaxSpeedAcceleration = 26;
    boss.turboMaxSpeed = 19 * 19;
    boss.dmgTurboBite = 14 * damageFactor;
}

// She keeps out of the fight, and leaves her young to whoever gives chase.
void MakeBreeder(Car_Boss& boss, const CarModel& model) {
    MakeWanderer(boss);
    Node& hatch = boss.node().AddChild("hatch", Vec3{0, model.Hull.Max.y + 0.3f, model.Hull.Min.z - 1.2f});
    hatch.SetLocalEuler({0, 180, 0});
    ParticleSystem& slime = effects::CocoonBurst(hatch);
    slime.PlayOnEnable = false;
    boss.OnSpawn.Add(&slime, [&slime] {
        slime.Play();
        Sound::PlayOneShot(sounds::kBroodmotherSpawn, slime.node().Position());
    });

    boss.generateEnemyType = Pool::Enemy::enemy_01_01_minion;
    boss.pointGenerateEnemy = hatch;
    boss.timeToGenerateEnemy = 4;
    boss.timeToGenerateEnemyPerSpawn = 0.6f;
    boss.timeToGenerateEnemyPerSpawn_AfterDeadBoss = 0.12f; // each is clear of the hatch before the next
    boss.MinAngleX = 25;
    boss.MaxAngleX = 45;
    boss.ExplosionEnemiesForce = 42;
}

} // namespace

void MakeBoss(Car_Enemy& car, const CarModel& model, const CarRig& rig) {
    const Rematch strength = CurrentStrength();
    car.HP_StartPoints *= strength.HitPoints;
    car.EatDmgPerFrame *= strength.Damage;
    car.ShokerPercent = 40; // or a shocker would hold it still for the whole fight
    car.Explosion_effect = Pool::Exp::explosion_brizant_big;
    car.Scraps_Force *= 1.25f;

    if (const Ref<Car_Boss_2> dasher = car.node().Get<Car_Boss_2>())
        MakeDasher(*dasher, model, rig, strength.Damage);
    if (const Ref<Car_Boss> breeder = car.node().Get<Car_Boss>())
        MakeBreeder(*breeder, model);
}

void MakeWanderer(Car_Enemy& car) {
    car.behaviorType = Car_Enemy::BehaviorType::Escaping;
    NM_AgentSystem& agent = *car.node().Get<NM_AgentSystem>();
    agent.WalkRadius = 24;
    agent.MaxFrameToCalcPath = 90;
}

} // namespace gm
