/*
 * Puts a won car, drone or gift box on the stand, clearing away the other kinds first. All three
 * share one animator flag: a box raises it at once, a car or drone only when the delayed name
 * appears. Hiding therefore has to stop the naming routine as well as lower the flag.
 */
#include "gameplay/shop/gift_boxes/stand_rewards_cars.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/garage/equipment/garage_equipment_display.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/shop/reward_presentation_scene.h"
#include "gameplay/shop/shop_anim.h"

namespace gm {

namespace {

constexpr float kNameDelay = 0.5f; // s, once the car has driven in

void SetOn(const Ref<Animator>& animator, bool on) {
    if (animator)
        animator->SetBool(shop_anim::kIsOn, on);
}

} // namespace

bool PlaceCarModel(Node& place, int carId) {
    // Any child counts as the model and carId is not compared, so a place must belong to one car.
    if (place.ChildCount() > 0)
        return true;
    const auto* car = CarsData::Instance().GetCarData(carId);
    const Template model = car ? Templates::Load(car->pathOnlyArt) : Template{};
    if (!model)
        return false;
    Node& art = model.Instantiate(&place);
    art.SetLocalPosition({});
    art.SetLocalRotation({});
    return true;
}

// A stand first switched on to show something keeps showing it.
void StandRewardsCarsAndEquipments::OnStart() {
    if (!_showing)
        HideAllCars();
}

void StandRewardsCarsAndEquipments::ShowCarByID(int carId) {
    const auto* car = CarsData::Instance().GetCarData(carId);
    // Checked before anything is cleared, so an unknown id leaves the present display as it was.
    if (!car) {
        Log::Warning("No car {} to put on the stand", carId);
        return;
    }
    ClearBoxes();
    ShowCars(carId);
    Announce(car->Name);
    _showing = true;
}

void StandRewardsCarsAndEquipments::ShowCars(int carId) {
    // Stays -1 unless a place for this car is found. Passing -1 switches off every car place, as
    // long as no entry has that ID.
    _carId = -1;
    for (const ObjectAndID& entry : CarsGO_and_IDs) {
        if (!entry.Object)
            continue;
        const bool shown = entry.ID == carId;
        entry.Object->SetActive(shown);
        if (!shown)
            continue;
        _carId = carId;
        if (!PlaceCarModel(*entry.Object, carId))
            Log::Warning("No model of car {} for the stand", carId);
    }
    if (DronePlace)
        DronePlace->SetActive(false);
}

void StandRewardsCarsAndEquipments::ShowDroneByID(int droneId) {
    ClearBoxes();
    // This also switches DronePlace off, so it has to come before the place is switched on below.
    ShowCars(-1);
    if (DronePlace) {
        // One place serves every drone, so the last model is removed, whereas car places keep
        // theirs.
        DestroyAllChilds(DronePlace);
        DronePlace->SetActive(true);
        if (!PlaceDroneForDisplay(*DronePlace, droneId)) {
            Log::Warning("No drone {} to put on the stand", droneId);
            return;
        }
    }
    Announce(Gadgets_GetInfos::Instance().GetName(Gadgets_GetInfos::Types::Drones, droneId));
    _showing = true;
}

void StandRewardsCarsAndEquipments::Announce(const std::string& name) {
    if (NamePlate)
        NamePlate->SetActive(true);
    if (txtProCarName)
        txtProCarName->SetText("");
    // A name still pending would show under the wrong item: with a second item 0.2 s after the
    // first, the old name would appear at 0.5 s and the new one only at 0.7 s.
    StopRoutine(_naming);
    _naming = StartRoutine(NameLater(name));
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the wait.
Routine StandRewardsCarsAndEquipments::NameLater(std::string name) {
    co_await Seconds(kNameDelay);
    if (txtProCarName)
        txtProCarName->SetText(Localize(name));
    SetOn(animator, true);
}

void StandRewardsCarsAndEquipments::HideAllCars() {
    _showing = false;
    // Stopped before the flag is lowered, or a pending name would raise it again after the hide.
    StopRoutine(_naming);
    SetOn(animator, false);
    ShowCars(-1);
    if (NamePlate)
        NamePlate->SetActive(false);
    if (txtProCarName)
        txtProCarName->SetText("");
}

void StandRewardsCarsAndEquipments::ShowBox(BoxType type) {
    SetOn(animator, true);
    for (const ObjectBox& box : ObjectBoxes)
        if (box.Object)
            box.Object->SetActive(box.Type == type);
}

// Only the flag is lowered; the model stays in its holder until a car or drone clears it or
// another box replaces it.
void StandRewardsCarsAndEquipments::HideAllGiftBoxes() {
    SetOn(animator, false);
}

void StandRewardsCarsAndEquipments::ShowGiftBoxRewardByType(BoxType type) {
    HideAllCars();
    // Set after HideAllCars, which resets it; otherwise a first OnStart would hide the box again.
    _showing = true;
    SetOn(animator, true);
    DestroyAllChilds(GiftBoxPlaceHolder);
    const auto* config = GiftBoxesConfig::instance().GetGiftBoxByType(type);
    const Template model = config ? Templates::Load(config->Path) : Template{};
    if (!model || !GiftBoxPlaceHolder) {
        Log::Warning("No model of the {} box for the stand", EnumName(type));
        return;
    }
    model.Instantiate(GiftBoxPlaceHolder);
}

void StandRewardsCarsAndEquipments::ClearBoxes() {
    for (const ObjectBox& box : ObjectBoxes)
        if (box.Object)
            box.Object->SetActive(false);
    DestroyAllChilds(GiftBoxPlaceHolder);
}

void StandRewardsCarsAndEquipments::DestroyAllChilds(Ref<Node> parent) {
    reward_scene::DestroyChildren(parent);
}

} // namespace gm
