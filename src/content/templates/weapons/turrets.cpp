/*
 * Builds the guns that cars carry: a turret on the roof, a main gun for rigs drawn with one, and
 * turrets for enemies. In each case a Gun_RotatePlatform goes onto the nodes to do the aiming, and
 * its Guns list names the connector and, if there is one, the Gun_Controller that shoots. The roof
 * turret's slot is left without a gun, while the other two bring their own under kOwnSlotOnly. For
 * an enemy, the kind is first turned into numbers by GunOf, and both the gun and the radar are set
 * from them. Parts are looked up in the art, so the art has to be added before the aiming is set
 * up.
 */
#include "content/templates/weapons/turrets.h"

#include "content/effects/effects.h"
#include "content/models/cars/car_rig.h"
#include "content/models/items/items.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/game.h"
#include "gameplay/weapons/guns/gun_controller.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

using namespace palette;
using BulletType = Pool::BulletType;

constexpr float kSunk = 0.01f;
constexpr float kRadarMargin = 4; // a turret must see farther than its guns shoot, or it never lets a target go
constexpr int kOwnSlotOnly = -1;  // a slot no save holds: the gun on it is the template's
constexpr float kMainGunDip = 8;  // degrees below level

// Read when a turret is built, so one made in the garage keeps its fine model and one made
// elsewhere its light one.
models::Detail DetailHere() {
    return Game::currentGameScene == Game::Scenes::Garage ? models::Detail::Fine : models::Detail::Light;
}

// It turns all the way round, and pitches a little either way.
void Aim(Gun_RotatePlatform& turret, Node& art) {
    turret.RotatePlatform = models::PartOf(art, "platform");
    turret.RotateBarrel = models::PartOf(art, "cradle");
    turret.RotatePlatform_Sector = 1;
    turret.RotateSpeed_Platform = 4;
    turret.RotateSpeed_Barrel = 1.5f;
    turret.RotateBarrel_Sector = 0.2f;
    turret.RotateToNormal_TimeToRotate = 2;
}

// The turret pops up while it has a gun, and the basket while it carries something. A sunk turret is only shrunk:
// its guns must stay awake to be switched on.
Animator& AnimateRoof(Node& turret, Node& art, Node& basket) {
    auto& animator = turret.Add<Animator>();
    animator.AddState("sunk").Scale(art, {{0, kSunk}});
    animator.AddState("rising").Scale(art, {{0, kSunk}, {0.4f, 1, Ease::Overshoot}});
    animator.AddState("up");
    animator.AddState("sinking")
        .Scale(art, {{0, 1}, {0.1f, 1.15f, Ease::Out}, {0.35f, kSunk, Ease::In}})
        .Lasting(0.35f);
    // No transition leads from "sinking" back to "rising". If the flag is set again while the
    // turret sinks, it finishes the 0.35 seconds, reaches "sunk" and rises from there.
    animator.AddTransition("sunk", "rising").When(weapons_anim::kIsOn);
    animator.AddTransition("rising", "up").AtEnd();
    animator.AddTransition("up", "sinking").When(weapons_anim::kIsOn, false);
    animator.AddTransition("rising", "sinking").When(weapons_anim::kIsOn, false);
    animator.AddTransition("sinking", "sunk").AtEnd();

    // A second layer runs beside the first and touches only the basket, while the first touches
    // only the art. So the basket can show while the turret is sunk, and the other way round.
    StateMachine& cargo = animator.AddLayer();
    cargo.AddState("empty").Hide(basket);
    cargo.AddState("loaded").Show(basket).Scale(basket, {{0, kSunk}, {0.3f, 1, Ease::Overshoot}});
    cargo.AddTransition("empty", "loaded").When(weapons_anim::kIsBasket);
    cargo.AddTransition("loaded", "empty").When(weapons_anim::kIsBasket, false);
    return animator;
}

EnemyGun GunOf(Pool::Enemy kind) {
    using enum Pool::Enemy;
    switch (kind) {
    case enemy_02_01: return {.Fan = 3};
    case enemy_02_02: return {.Damage = 5, .Burst = 2, .Fan = 3};
    case enemy_02_03:
    case enemy_03_01: return {.Bullet = BulletType::bulletType3, .Damage = 5, .Period = 1.8f, .Range = 13, .Burst = 2};
    case enemy_03_02:
    case enemy_03_03: return {.Bullet = BulletType::bulletType3, .Damage = 7, .Range = 13, .Burst = 3};
    case Car_Enemy_Boss_01:
    case Car_Enemy_Boss_02:
    case Car_Enemy_Boss_03:
        return {.Bullet = BulletType::Bullet_Gun_tank,
                .Damage = 12,
                .Period = 2.6f,
                .Range = 15,
                .Sound = sounds::kGunTank};
    default: return {};
    }
}

} // namespace

Gun_RotatePlatform& AddRoofTurret(Node& mount) {
    Node& turretNode = mount.AddChild("turret");
    Node& art = models::Add(turretNode, "art", models::items::TurretBase, DetailHere());
    Node& basket = models::Add(turretNode, "basket", models::items::Basket, DetailHere());
    auto& turret = turretNode.Add<Gun_RotatePlatform>();
    Aim(turret, art);
    // The entry has a connector but no Gun yet; slot 0 is what a gun is later matched to.
    turret.Guns.push_back({.Slot_ID = 0, .Connector = models::PartOf(art, "connector")});
    turret.pointForCanister = models::PartOf(basket, "cargo");
    turret.pointForCardKey = turret.pointForCanister;
    turret.ShowAnimator = AnimateRoof(turretNode, art, basket);
    turretNode.AddChild("deploy").Add<SoundEmitter>(sounds::kGunTurretDeploy);
    return turret;
}

void AddMainGun(Car_Player& car, const models::CarRig& rig) {
    // A car without a main gun is a normal case and is left as it was. A rig that has both parts
    // needs its Barrel too, since the gun is mounted on it.
    if (!rig.MainGun || !rig.Muzzle)
        return;
    auto& turret = rig.MainGun->Add<Gun_RotatePlatform>();
    turret.RotatePlatform = rig.MainGun;
    turret.RotatePlatform_Sector = 0.5f; // about 60 degrees either way of ahead
    turret.RotateSpeed_Platform = 2.5f;
    turret.Radar_Radius = 18;
    auto& gun = rig.Barrel->Add<Gun_Controller>();
    // The barrel is drawn cocked up; its shells leave level and dip a little, to land on a car about ten units off.
    Node& aim = rig.Muzzle->AddChild("aim");
    // Flattening the muzzle's forward direction removes the drawn tilt, and the dip is multiplied
    // on the right so that it pitches about the gun's own side axis and not the world's. Over ten
    // units, 8 degrees drop the shell by about 10 * tan 8 = 1.4.
    aim.SetRotation(Quat::LookRotation(rig.Muzzle->Forward().WithY(0)) * Quat::Euler(kMainGunDip, 0, 0));
    gun.GNRpoint = aim;
    gun.Init(BulletType::Bullet_Gun_03, 2.4f, 26, 14);
    gun.referenceSound = sounds::kGunTank;
    gun.soundReload = sounds::kGunReload;
    gun.ReloadAnimation_Sec = 0.35f;
    gun.ShootAnimator = car.mainGunAnimator;
    gun.BulletFromCar = car;
    turret.Guns.push_back({.Slot_ID = kOwnSlotOnly, .Connector = rig.Barrel, .Gun = gun});
    car.ConstructGunPlatform = turret;
}

Gun_RotatePlatform& AddEnemyTurret(Node& mount, const EnemyGun& gun) {
    Node& turretNode = mount.AddChild("turret");
    Node& art = models::Add(turretNode, "art", models::items::TurretBase);
    auto& turret = turretNode.Add<Gun_RotatePlatform>();
    Aim(turret, art);
    turret.GunOnEnemy = true;
    turret.Rotate_PredictionTarget = false;
    // A boss gun with a range of 15 gets a radar of 19. The main gun keeps the same margin by
    // hand: 14 and 18.
    turret.Radar_Radius = gun.Range + kRadarMargin;

    Node& connector = models::PartOf(art, "connector");
    Node& gunNode = connector.AddChild("gun");
    Node& gunArt = models::Add(gunNode, "art", models::items::Gun(7)); // the acid gun is alien-made
    auto& controller = gunNode.Add<Gun_Controller>();
    controller.GunOnEnemy = true;
    controller.GNRpoint = models::PartOf(gunArt, "muzzle");
    controller.Init(gun.Bullet, gun.Period, gun.Damage, gun.Range);
    // A burst of one is passed on as 0, meaning no line of bullets; a burst of 3 stays 3.
    controller.LineBullets = gun.Burst > 1 ? gun.Burst : 0;
    controller.TimeInLineToNext = 0.22f;
    controller.BulletsNum = gun.Fan;
    controller.BulletsRotate = 12;
    controller.freezTimeBeforeShoot = 0.5f;
    controller.OnceAnimShoot = true;
    controller.referenceSound = gun.Sound;

    // It swells for the whole wind-up, then spits.
    Node& barrel = models::PartOf(gunArt, "barrel");
    ParticleSystem& flash = effects::EnergyFlash(controller.GNRpoint->AddChild("flash"), kAlienPink);
    // Without this the flash would go off each time its node is enabled, not just at the shot.
    flash.PlayOnEnable = false;
    auto& animator = gunNode.Add<Animator>();
    animator.AddState("ready");
    // The times here follow freezTimeBeforeShoot. The gun swells until 0.45, the flash plays at
    // 0.5 as the wait ends, and the barrel kicks back by 0.56 and is home at 0.8. If that wait
    // changes, these keys must move with it.
    animator.AddState("fire")
        .Stretch(gunArt, {{0, Vec3::One}, {0.45f, {1.35f, 1.35f, 1.2f}, Ease::In}, {0.55f, Vec3::One, Ease::Out}})
        .Move(barrel, {{0, {}}, {0.5f, {}}, {0.56f, Vec3::Back * 0.2f}, {0.8f, {}}})
        .At(0.5f, Bind(&flash, &ParticleSystem::Play));
    // Leaving from any state means that a new attack is taken up even while the last one's recoil
    // is still playing.
    animator.AddTransition(kAnyState, "fire").OnTrigger(weapons_anim::kIsAttack);
    animator.AddTransition("fire", "ready").AtEnd();
    controller.ShootAnimator = animator;

    turret.Guns.push_back({.Slot_ID = kOwnSlotOnly, .Connector = connector, .Gun = controller});
    return turret;
}

Gun_RotatePlatform& AddEnemyTurret(Node& mount, Pool::Enemy kind) {
    return AddEnemyTurret(mount, GunOf(kind));
}

} // namespace gm
