#include "gameplay/shop/gift_boxes/stand_rewards_cars.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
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

void StandRewardsCarsAndEquipments::ShowCarByID(int carId) {
    const auto* car = CarsData::Instance().GetCarData(carId);
    if (!car) {
        Log::Warning("No car {} to put on the stand", carId);
        return;
    }
    ShowVehicle(car->specOfferCarIco.empty() ? car->Ico : car->specOfferCarIco, car->Name);
    _carId = carId;
}

void StandRewardsCarsAndEquipments::ShowDroneByID(int droneId) {
    const auto& infos = Gadgets_GetInfos::Instance();
    const std::string picture = infos.GetIco(Gadgets_GetInfos::Types::Drones, droneId);
    if (picture.empty()) {
        Log::Warning("No drone {} to put on the stand", droneId);
        return;
    }
    ShowVehicle(picture, infos.GetName(Gadgets_GetInfos::Types::Drones, droneId));
}

void StandRewardsCarsAndEquipments::ShowVehicle(const std::string& picture, const std::string& name) {
    ClearBoxes();
    _carId = -1;
    if (carIco) {
        carIco->SetSprite(picture);
        carIco->node().SetActive(true);
    }
    if (NamePlate)
        NamePlate->SetActive(true);
    if (txtProCarName)
        txtProCarName->SetText("");
    StopRoutine(_naming);
    _naming = StartRoutine(NameLater(name));
}

Routine StandRewardsCarsAndEquipments::NameLater(std::string name) {
    co_await Seconds(kNameDelay);
    if (txtProCarName)
        txtProCarName->SetText(Localize(name));
    SetOn(animator, true);
}

void StandRewardsCarsAndEquipments::HideAllCars() {
    _carId = -1;
    StopRoutine(_naming);
    SetOn(animator, false);
    if (carIco)
        carIco->node().SetActive(false);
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

void StandRewardsCarsAndEquipments::HideAllGiftBoxes() {
    SetOn(animator, false);
}

void StandRewardsCarsAndEquipments::ShowGiftBoxRewardByType(BoxType type) {
    HideAllCars();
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
