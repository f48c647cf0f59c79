/*
 * Puts a display copy of a car on the garage's turntable and drives the animators around it, the
 * camera views and the drawing table. CarCreate is the centre: it removes the old car,
 * instantiates and strips the new one, fits its equipment, refreshes the panels and restarts the
 * idle loop. ChengCar wraps it in a timed animation, during which IsChangingCar tells callers to
 * hold further changes. The cameras work separately, raising the new view's flag at once and
 * settling the others a frame later.
 */
#include "gameplay/garage/garage_car_platform.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "gameplay/cars/car_on_ground_trigger.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/cars/wheels/car_wheel_trails.h"
#include "gameplay/cars/wheels/car_wheels_art_controller.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/garage/equipment/garage_equipment_display.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_rotate_obj_with_touch.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/garage/panels/garage_ui_stats.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {
namespace {

int IsOn() {
    return GameConstants::instance().AnimatorParam_IsOn;
}

} // namespace

void Garage_CarPlatform::Init() {
    CarCreate(Progress::game().CurrentCarId);
}

void Garage_CarPlatform::Show() {
    ShowAnimator->SetBool(IsOn(), true);
}

void Garage_CarPlatform::Hide() {
    ShowAnimator->SetBool(IsOn(), false);
}

// Lowers the flag that CarCreate raises for a car the player does not own. The save is not
// touched, and the next CarCreate sets the flag from ownership again.
void Garage_CarPlatform::UnlockedAnim() {
    LockedCarAnimator->SetBool(IsOn(), false);
}

void Garage_CarPlatform::PlayAnim_UpgradingCar() {
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    // IsLastUpgrade_Cards has to be set before this call, as it alone picks the animator. Without
    // a garage controller the ordinary upgrade animator plays.
    const bool cards = garage && garage->IsLastUpgrade_Cards;
    (cards ? CardsUpgradeCarAnimator : UpgradeCarAnimator)->SetTrigger(IsOn());
}

// Nothing of it may drive, collide or hover a bar over the turntable.
void Garage_CarPlatform::StripForDisplay(Node& car) {
    // Inactive children are searched too, since a part that is switched off now could be switched
    // on later with its collider or body still attached.
    for (const Ref<Collider>& collider : car.GetAllInChildren<Collider>(Include::Inactive))
        collider->DestroyComponentNow();
    for (const Ref<RigidBody>& body : car.GetAllInChildren<RigidBody>(Include::Inactive))
        body->DestroyComponentNow();
    if (CarPlayer->Trails_V2)
        CarPlayer->Trails_V2->DestroyTrails();
    // The reference is cleared together with the node, so that later code testing it finds nothing
    // instead of a destroyed trigger.
    if (CarPlayer->OnGroundTrigger) {
        CarPlayer->OnGroundTrigger->node().Destroy();
        CarPlayer->OnGroundTrigger = nullptr;
    }
    CarPlayer->Turbo_Animator = nullptr;
    if (CarPlayer->Arrow) {
        CarPlayer->Arrow->Destroy();
        CarPlayer->Arrow = nullptr;
    }
    if (CarPlayer->HPbarParant)
        CarPlayer->HPbarParant->Destroy();
    // The three bar references are cleared whether or not there was a parent node to destroy.
    CarPlayer->HPbarParant = nullptr;
    CarPlayer->HPbar = nullptr;
    CarPlayer->HPbar_White = nullptr;
}

// The id is recorded and the old car destroyed before anything can fail. With an unknown id or a
// template that does not load, the stand is therefore left without a new car while CurrentCarID
// already reports the requested one.
void Garage_CarPlatform::CarCreate(int carId) {
    _currentCarID = carId;
    if (_currentCar)
        _currentCar->DestroyNow();
    const CarsData::Car* data = CarsData::Instance().GetCarData(carId);
    if (data == nullptr)
        return;
    const Template recipe = Templates::Load(data->Patch);
    if (!recipe) {
        Log::Error("Garage: no car template {}", data->Patch);
        return;
    }
    Node& car = recipe.Instantiate(CarPlace);
    // A zero local pose seats the car exactly on CarPlace, whatever offset the template was saved
    // with.
    car.SetLocalPosition({});
    car.SetLocalRotation({});
    _currentCar = car;
    CarPlayer = car.Get<Car_Player>();
    if (!CarPlayer)
        return;
    // Needs CarPlayer to point at the new car already, and runs before the equipment is fitted, so
    // it deals only with what the template brought along.
    StripForDisplay(car);

    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    if (garage && garage->Garage_Drones_Controller)
        garage->Garage_Drones_Controller->ReInit(carId);
    CarPlayer->ReInitRams(carId);
    if (CarPlayer->Gadgets)
        CarPlayer->Gadgets->ReInit(carId, true);
    if (CarPlayer->TopGunPlatform)
        CarPlayer->TopGunPlatform->ReInit(carId);
    // The bomb comes from the car's own saved record, so a car without a record leaves the bomb on
    // show unchanged.
    if (garage && garage->BombChenger) {
        if (const Progress::Cars::Car* record = Progress::cars().GetCarInfo(carId))
            garage->BombChenger->ChengBomb(record->BombID);
    }

    // The flag means locked, hence the negation: an owned car sets it to false.
    LockedCarAnimator->SetBool(IsOn(), !Progress::cars().IsOwned(carId));
    if (garage && garage->UI) {
        if (garage->UI->MarkersController)
            garage->UI->MarkersController->ReInit();
        if (garage->UI->Stats)
            garage->UI->Stats->ReInitStatLines(carId);
    }
    // The previous loop has to stop first, or two loops would play attacks on the same new car.
    StopRoutine(_carEatAnimDelayer_Cor);
    _carEatAnimDelayer_Cor = StartRoutine(CarIdleLoop());
}

// Returns without waiting for the swap. It does not test IsChangingCar itself;
// Garage_Controller::OnCarPress does that before calling.
void Garage_CarPlatform::ChengCar(int newCarID) {
    StartRoutine(ChangeCar_Cor(newCarID));
}

Routine Garage_CarPlatform::ChangeCar_Cor(int newCarID) {
    _isChangingCar = true;
    ShowAnimator->SetBool(garage_anim::kIsChange, true);
    // The old car stays for kChangeSeconds, one second, while the change animation runs; only then
    // is it replaced, the turntable reset and the flag lowered.
    co_await Seconds(kChangeSeconds);
    CarCreate(newCarID);
    GarageRotateObjWithTouchSystem->RotateToDefPosFast();
    ShowAnimator->SetBool(garage_anim::kIsChange, false);
    _isChangingCar = false;
}

// Runs until CarCreate stops it. Each path through the loop waits at least once, without which it
// would never hand control back to the frame.
Routine Garage_CarPlatform::CarIdleLoop() {
    while (true) {
        if (!CarPlayer) {
            co_await NextFrame();
            continue;
        }
        // This car turns its third wheel a step of 10 around x every frame and skips the timed
        // attacks below.
        if (_currentCarID == wired::kWheelCar) {
            if (CarPlayer->WheelsArt && CarPlayer->WheelsArt->Wheel3)
                CarPlayer->WheelsArt->Wheel3->Rotate(Vec3{10, 0, 0});
            co_await NextFrame();
            continue;
        }
        // With the second spent attacking, an animated car starts a new attack roughly every 4 to
        // 6 seconds.
        co_await Seconds(Random().Range(3.f, 5.f));
        // The car may have gone during the wait, so it is tested again here and after each
        // one-second pause.
        if (!CarPlayer)
            continue;
        if (_currentCarID == wired::kGunCar && CarPlayer->mainGunAnimator) {
            CarPlayer->mainGunAnimator->SetTrigger(garage_anim::kIsAttack);
            co_await Seconds(1);
            if (CarPlayer && CarPlayer->mainGunAnimator)
                CarPlayer->mainGunAnimator->SetTrigger(garage_anim::kIsReload);
        } else if (CarPlayer->EatAnimator) {
            // A bool, unlike the gun's triggers, stays set until it is cleared, so the attack has
            // to be ended a second later.
            CarPlayer->EatAnimator->SetBool(garage_anim::kIsAttack, true);
            co_await Seconds(1);
            if (CarPlayer && CarPlayer->EatAnimator)
                CarPlayer->EatAnimator->SetBool(garage_anim::kIsAttack, false);
        }
        co_await NextFrame();
    }
}

void Garage_Cameras::Show(CategrEnum::Types type) {
    using enum CategrEnum::Types;
    // ClearOtherViews leaves this flag alone, so a SetDeviceState call made right after Show still
    // holds in the next frame.
    CamerasAnimator->SetBool(garage_anim::kIsDevices, false);
    if (type == cars)
        CamerasAnimator->SetBool(garage_anim::kIsUpgrade, true);
    else if (type == giftboxes)
        CamerasAnimator->SetBool(garage_anim::kIsBox, true);
    else if (type == library)
        CamerasAnimator->SetBool(garage_anim::kIsLibrary, true);
    else if (type == minigames)
        CamerasAnimator->SetBool(garage_anim::kIsMinigame, true);
    if (node().IsActive())
        StartRoutine(ClearOtherViews(type));
}

// A frame later, so that the views blend from the old one.
Routine Garage_Cameras::ClearOtherViews(CategrEnum::Types type) {
    using enum CategrEnum::Types;
    co_await NextFrame();
    // Cars, upgrades and slots share one view. Show raises its flag at once for cars only; for the
    // other two it rises here, a frame later. Going from the library to cars, is_UPGRADE and
    // is_LIBRARY are both true for a frame, then is_LIBRARY falls.
    const bool carView = type == cars || type == upgrades || type == slots;
    CamerasAnimator->SetBool(garage_anim::kIsUpgrade, carView);
    CamerasAnimator->SetBool(garage_anim::kIsBox, type == giftboxes);
    CamerasAnimator->SetBool(garage_anim::kIsLibrary, type == library);
    CamerasAnimator->SetBool(garage_anim::kIsMinigame, type == minigames);
}

void Garage_Cameras::SetDeviceState() {
    CamerasAnimator->SetBool(garage_anim::kIsDevices, true);
}

void Garage_Decore::OnCreate() {
    SetStateAnimDrawingTable(false);
}

// The table is optional: without an animator the call does nothing. OnCreate uses it to start with
// the table off.
void Garage_Decore::SetStateAnimDrawingTable(bool state) {
    if (animatorDrawingTable)
        animatorDrawingTable->SetBool(IsOn(), state);
}

} // namespace gm
