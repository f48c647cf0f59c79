// The turret's life: arming, building its guns from the save, the two searches and the basket.

#include "gameplay/weapons/guns/gun_rotate_platform.h"

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/game/arena.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/weapons/guns/gun_controller.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

constexpr float kSecondsToArmGuns = 3;
constexpr float kSecondsOfRebuild = 1; // before and after it, while the turret sinks and rises
constexpr float kNoDistance = 99999;

} // namespace

void Gun_RotatePlatform::OnEnable() {
    // The dead band grows with the step: 2 degrees a step gives 0.2. The aiming code holds it
    // against a cross product with the full offset to the target, so the same band is a narrower
    // angle at long range.
    _stabilizeSector = RotateSpeed_Platform / 10;
    _stabilizeSector_Vertical = RotateSpeed_Barrel / 10;
    StartRoutine(OnEnabled_Corut());
    // RotateBarrelFunc reads this point without a null check, so a turret with a barrel must have
    // one before the first physics step.
    if (!RotateBarrel_Point)
        RotateBarrel_Point = RotateBarrel;
}

// Every routine ends here, so nothing may still say that one runs: a later rebuild or search must be able to start.
void Gun_RotatePlatform::OnDisable() {
    // OnEnable sets this again only for an enemy's turret. Any other turret stays still after it
    // is enabled again, until Init is called.
    _initing = false;
    StopAllRoutines();
    _checkTarget_Corutine = nullptr;
    _reInit_Cor = nullptr;
    _isReInitingGuns = false;
}

void Gun_RotatePlatform::OnDestroy() {
    StopRoutine(_checkTarget_Corutine);
}

Routine Gun_RotatePlatform::OnEnabled_Corut() {
    if (!GunOnEnemy)
        co_return;
    // The player may appear later than this turret, so it asks once a frame. A player found
    // earlier is kept, and then there is no wait.
    while (!_car_Player) {
        co_await NextFrame();
        if (const Ref<Level_Controller> level = Level_Controller::Instance())
            _car_Player = level->Player;
    }
    // The flag goes on with every bullet these guns launch, so it has to be set before they are
    // armed.
    for (const Ref<Gun_Controller>& gun : MountedGuns())
        gun->GunOnEnemy = true;
    _initing = true;
    if (ShowAnimator)
        SetShown(true);
    StartRoutine(ActivateGunDelayer(kSecondsToArmGuns));
    StartRoutine(CheckDistToPlayer());
}

void Gun_RotatePlatform::Init(Ref<EnemyGenerator> enemyGnrs) {
    if (IsGunEquiped()) {
        _enemyGenerator = enemyGnrs;
        // A second call must not start a second search beside the first. The running one reads
        // _enemyGenerator anew each round, so it takes up the new generator by itself.
        if (!_checkTarget_Corutine)
            _checkTarget_Corutine = StartRoutine(CheckTarget());
        Init();
        return;
    }
    const Ref<Car_Player> player = Level_Controller::Part(&Level_Controller::Player);
    // A turret without guns is of use only while the player carries a canister or a card key;
    // otherwise its node is switched off.
    node().SetActive(player && (!player->CanistersInBaskets.empty() || !player->CardKeysInBaskets.empty()));
}

void Gun_RotatePlatform::Init() {
    _initing = true;
    if (ShowAnimator && !_haveGun)
        SetShown(false);
    // Calling Init twice leaves two delays running. The later one restarts the fire loops, and
    // since Gun_Controller::Activate stops the old loop first, a gun never runs two.
    StartRoutine(ActivateGunDelayer(kSecondsToArmGuns));
}

// A turret that carries a basket by then (a revive arms it again on the way to the panel) holds its fire: letting the
// basket go switches the guns on.
Routine Gun_RotatePlatform::ActivateGunDelayer(float time) {
    co_await Seconds(time);
    if (!_isBasket)
        ActivateGuns(true);
}

void Gun_RotatePlatform::ActivateGuns(bool activate) {
    for (const Ref<Gun_Controller>& gun : MountedGuns())
        gun->Activate(activate);
}

bool Gun_RotatePlatform::IsGunEquiped() const {
    return !MountedGuns().empty();
}

RefList<Gun_Controller> Gun_RotatePlatform::MountedGuns() const {
    RefList<Gun_Controller> guns;
    for (const ConnectorClass& connector : Guns) {
        if (connector.Gun)
            guns.push_back(connector.Gun);
    }
    return guns;
}

void Gun_RotatePlatform::HandTargetToGuns(Ref<Node> target, float distance) {
    for (const Ref<Gun_Controller>& gun : MountedGuns())
        gun->SetTarget(target, distance);
}

void Gun_RotatePlatform::SetShown(bool shown) {
    if (ShowAnimator)
        ShowAnimator->SetBool(weapons_anim::kIsOn, shown);
}

// The nearest live enemy within the radius; of two as near, the first registered.
Routine Gun_RotatePlatform::CheckTarget() {
    while (true) {
        co_await Seconds(Radar_TimeToNextCheck);
        Target = nullptr;
        const RefList<Car_Enemy> enemies = _enemyGenerator ? _enemyGenerator->GetAllEnemies() : RefList<Car_Enemy>{};
        for (const Ref<Car_Enemy>& car : enemies) {
            // A car handed back to the pool is no target: the guns would hold fire at it while a live one drives by.
            if (!car || car->IsDeath || !car->node().IsActive())
                continue;
            const float distance = Distance(node().Position(), car->node().Position());
            // Target is null when a scan starts, so the first car in the radius is taken whatever
            // distance the last scan left. With 5 left over and cars at 12 and 8, the 12 is taken
            // first and the 8 then replaces it.
            if (distance < Radar_Radius && (!Target || distance < _distToCurrentTaget)) {
                Target = car->node();
                _distToCurrentTaget = distance;
            }
        }
        // Finding nobody is handed on too: a null target is what makes the guns stop firing at a
        // car that has left the radius.
        HandTargetToGuns(Target, _distToCurrentTaget);
    }
}

// An enemy's turret: the guns keep what they last had when the player gets away.
Routine Gun_RotatePlatform::CheckDistToPlayer() {
    while (true) {
        co_await Seconds(Radar_TimeToNextCheck);
        const bool isNear =
            _car_Player && !_isBasket && Distance(node().Position(), _car_Player->node().Position()) < Radar_Radius;
        if (!isNear) {
            // With no Target the aiming code starts its countdown to turning back to rest.
            Target = nullptr;
            continue;
        }
        Target = _car_Player->node();
        HandTargetToGuns(Target, Distance(node().Position(), Target->Position()));
    }
}

void Gun_RotatePlatform::GenerateGuns(Car& thisGunOnCar) {
    // Mount passes this car to each gun it makes, as the source of its bullets. On an inactive
    // node the car is remembered, but no guns are built.
    _thisGunOnCar = thisGunOnCar;
    if (node().IsActive())
        StartRoutine(GenerateBurrels_Delayer());
}

Routine Gun_RotatePlatform::GenerateBurrels_Delayer() {
    co_await Frames(2);
    ReInit();
}

void Gun_RotatePlatform::ReInit() {
    if (const Progress::Cars::Car* car = Progress::cars().GetCurrentCar())
        ReInit(car->ID);
}

void Gun_RotatePlatform::ReInit(int carId) {
    if (!arena::InShowroom()) {
        ReInitGuns(carId);
        _isReInitingGuns = false;
        return;
    }
    // A request that comes during a rebuild is dropped, not queued, even if it names another car.
    if (!_reInit_Cor)
        _reInit_Cor = StartRoutine(ReInit_Cor(carId));
}

Routine Gun_RotatePlatform::ReInit_Cor(int carId) {
    _isReInitingGuns = true;
    SetShown(false);
    co_await Seconds(kSecondsOfRebuild);
    // This also raises the turret if it got a gun, so the wait after it covers the rise.
    ReInitGuns(carId);
    co_await Seconds(kSecondsOfRebuild);
    _isReInitingGuns = false;
    _reInit_Cor = nullptr;
}

void Gun_RotatePlatform::ReInitGuns(int carId) {
    _haveGun = GunOnEnemy; // an enemy's guns are a part of its template
    // An enemy has no saved car, so the loop below is skipped and its guns stay as they are. The
    // carId counts only in the showroom; elsewhere the current car is used, whatever was passed.
    Progress::Cars::Car* saved =
        GunOnEnemy ? nullptr
                   : (arena::InShowroom() ? Progress::cars().GetCarInfo(carId) : Progress::cars().GetCurrentCar());
    if (saved) {
        Progress::Cars::Car::Slots& slots = saved->GetGuns();
        for (ConnectorClass& connector : Guns) {
            if (const Progress::Cars::Car::Gadget* slot =
                    slots.Find(&Progress::Cars::Car::Gadget::Slot_ID, connector.Slot_ID))
                Mount(connector, slot->Gadget_ID);
        }
    }
    // New guns have no fire loop yet. They stay quiet until ActivateGuns is called.
    SetShown(_haveGun);
}

// An empty slot, or a gun that cannot be made, leaves the connector bare.
void Gun_RotatePlatform::Mount(ConnectorClass& connector, int gunId) {
    // The old gun goes first, so each early return below leaves the connector empty rather than
    // with a gun that the save no longer fits there.
    ClearGunInConnector(*connector.Connector);
    connector.Gun = nullptr;
    if (gunId == 0)
        return;
    const Progress::Gadgets::Gadget* owned = Progress::gadgets().GetGun(gunId);
    if (!owned) {
        Log::Error("The save fits gun {} to a turret, but has no record of it", gunId);
        return;
    }
    // The slot names only the gun; its level comes from the player's record of owned guns.
    connector.Gun = CreateGun(*connector.Connector, gunId, owned->CurrentLevel);
    if (!connector.Gun)
        return;
    connector.Gun->BulletFromCar = _thisGunOnCar;
    _haveGun = true;
}

Ref<Gun_Controller> Gun_RotatePlatform::CreateGun(Node& connector, int id, int level) {
    const Gadgets_GunsConfig::Gun* gun = Gadgets_GunsConfig::Instance().GetGun_ID(id);
    if (!gun)
        return nullptr;
    const Gadgets_GunsConfig::Gun::Upgrade* upgrade = gun->GetUpgrage(level);
    if (!upgrade) {
        Log::Error("The gun {} has no level {}", gun->Name, level);
        return nullptr;
    }
    const Template recipe = Templates::Load(gun->Path);
    Node* built = recipe ? &recipe.Instantiate(connector.Position(), connector.Rotation(), connector) : nullptr;
    const Ref<Gun_Controller> controller = built ? built->Get<Gun_Controller>() : nullptr;
    if (!controller) {
        // The instance already hangs under the connector, so one without a controller has to be
        // removed here or it would stay there as a dead model.
        if (built)
            built->DestroyNow();
        Log::Error("No template \"{}\" with a Gun_Controller on its root is registered", gun->Path);
        return nullptr;
    }
    // Only these four values depend on the level. The fan, the burst, the wind-up and the sounds
    // stay as the template has them.
    controller->Init(upgrade->BulletType, upgrade->ShootingRate_Sec, upgrade->Damage, upgrade->ShootingRadius);
    return controller;
}

// Destroys every child, not only guns, so nothing that must last may be parented to a connector.
void Gun_RotatePlatform::ClearGunInConnector(Node& connector) {
    for (const Ref<Node>& child : connector.Children())
        child->DestroyNow();
}

// Changes the animator only. A turret in basket mode does not aim again until HideBasket clears
// _isBasket.
void Gun_RotatePlatform::Show() {
    SetShown(true);
    if (ShowAnimator)
        ShowAnimator->SetBool(weapons_anim::kIsBasket, false);
}

void Gun_RotatePlatform::ShowBasket() {
    // Without an animator there is no basket mode at all: the flag stays off and the guns go on as
    // before.
    if (!ShowAnimator)
        return;
    _isBasket = true;
    for (const Ref<Gun_Controller>& gun : MountedGuns()) {
        gun->SetTarget(nullptr, kNoDistance);
        // Clearing the target is not enough, as CheckTarget keeps running and hands out a new one.
        // This drops the flag that the fire loop tests before each volley; a volley already begun
        // is still fired to its end.
        gun->DeActivate();
    }
    (RotatePlatform ? *RotatePlatform : node()).SetLocalRotation(Quat::Identity);
    SetShown(false);
    ShowAnimator->SetBool(weapons_anim::kIsBasket, true);
}

void Gun_RotatePlatform::HideBasket() {
    if (!ShowAnimator)
        return;
    _isBasket = false;
    ShowAnimator->SetBool(weapons_anim::kIsBasket, false);
    // Restarts the fire loops that ShowBasket left idling, without the three seconds that Init
    // waits.
    ActivateGuns(true);
    SetShown(IsGunEquiped());
}

} // namespace gm
