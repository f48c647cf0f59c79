/*
 * Decides which "new" markers light up in the garage. ReInit is the centre: it collects the
 * equipment buttons, puts the shared markers out, runs the buy, upgrade and fit checks, and lights
 * markers from their results. The fit checks leave one flag per kind, which ReInit joins with the
 * buy results into the flags FirstKindWithMarker reads, so that answer is as fresh as the last
 * ReInit. After SetTutorial, ReInit and the setters by id do nothing.
 */
#include "gameplay/garage/panels/garage_ui_markers_controller.h"

#include "gameplay/config/cars_data.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/equipment/garage_ui_slots.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"

namespace gm {
namespace {

// A marker that is not assigned is passed over, so callers need no test of their own.
void Show(const Ref<Node>& marker, bool shown) {
    if (marker)
        marker->SetActive(shown);
}

} // namespace

// The list lays out its buttons when it opens, and asks again then; until that, only the first line's exist.
void Garage_UI_MarkersController::CollectButtons() {
    // The panel is looked up until it is found and then kept. While it is missing the lists stay
    // as they are, and the next ReInit tries again.
    if (!_garage_UI_Equipment)
        _garage_UI_Equipment = GaragePanel(&Garage_UI::Equipment);
    if (!_garage_UI_Equipment)
        return;
    for (const Kind kind : {Kind::Gadgets, Kind::Drones, Kind::Turrets, Kind::Rams, Kind::Bombs}) {
        const Ref<Garage_UI_Equipment_Category> category = _garage_UI_Equipment->CategoryOf(kind);
        if (!category)
            continue;
        // The pointer can be used untested because ButtonsOf has a list for each of the five kinds
        // in this loop; a kind added here needs a case there too.
        std::vector<Ref<Garage_UI_Equipment_But>>& list = *ButtonsOf(kind);
        // Collecting happens on every ReInit, so without clearing the same buttons would pile up.
        list.clear();
        for (const Ref<Garage_UI_Equipment_But>& button : category->Buttons())
            list.push_back(button);
    }
}

std::vector<Ref<Garage_UI_Equipment_But>>* Garage_UI_MarkersController::ButtonsOf(Kind kind) {
    switch (kind) {
    case Kind::Gadgets: return &_butsGadgets;
    case Kind::Drones: return &_butsDrones;
    case Kind::Turrets: return &_butsTurrets;
    case Kind::Rams: return &_butsRams;
    case Kind::Bombs: return &_butsBombs;
    default: return nullptr;
    }
}

void Garage_UI_MarkersController::OffAll() {
    for (const Ref<Node>& marker :
         {GO_MarkerCarUpgrade, GO_MarkerCarSelect, GO_MarkerEquipment, GO_MarkerCars, GO_MarkerGiftBoxes,
          GO_MarkerGiftBoxes_BtnUnlockByKey, GO_MarkerGiftBoxes_BtnOpen, GO_MarkerLibrary, GO_MarkerMinigames})
        Show(marker, false);
}

void Garage_UI_MarkersController::SetTutorial() {
    // Set before anything else can light a marker again; the flag is what keeps them out after
    // OffAll has run.
    _tutorial = true;
    OffAll();
}

void Garage_UI_MarkersController::ReInit() {
    if (_tutorial)
        return;
    // The buttons have to be collected before the checks, which light markers by searching these
    // lists.
    CollectButtons();
    OffAll();
    const bool gadgets = CheckIsCanBuy_GadgetOrUpgrade();
    const bool drones = CheckIsCanBuy_DroneOrUpgrade();
    const bool turrets = CheckIsCanBuy_TurretOrUpgrade();
    const bool rams = CheckIsCanBuy_RamOrUpgrade();
    const bool bombs = CheckIsCanBuy_Bomb();
    const bool anyCar = CheckIsCanUpgradeAnyCar();
    const bool currentCar = CheckIsCanUpgradeCurrentSelectCar();
    // Has to come after the buy checks: they set each marker of a kind on or off, while this one
    // only switches on, so in the reverse order they would put out what it had lit.
    const bool fit = CheckIsCanEquipAnyGadgetsToCurrentCar();

    // A turret that is bought but unfitted, with a free slot, sets fit and lights all four markers
    // below. If only some other car can be upgraded, just anyCar is true and GO_MarkerCars alone
    // lights.
    const bool buy = gadgets || drones || turrets || rams || bombs;
    Show(GO_MarkerEquipment, buy || fit);
    Show(GO_MarkerCars, buy || anyCar || fit);
    Show(GO_MarkerCarUpgrade, currentCar || fit);
    Show(GO_MarkerCarSelect, buy || currentCar || fit);
    const bool key = IsCanUnlockGiftBoxByKey();
    Show(GO_MarkerGiftBoxes, key);
    Show(GO_MarkerGiftBoxes_BtnUnlockByKey, key);
    // Depends on the current box being unlocked, not on the key, so it can be lit while the two
    // markers above are out.
    Show(GO_MarkerGiftBoxes_BtnOpen, Progress::game().IsUnlockedCurrentGiftBox());

    // Reads the flags that CheckIsCanEquipAnyGadgetsToCurrentCar stored earlier in this run;
    // before that call they would still hold the previous result.
    _isExistMarkerOnEquip_Gadgets = gadgets || _checkIsCanEquip_GadgetToCurrentCar;
    _isExistMarkerOnEquip_Rams = rams || _checkIsCanEquip_RamToCurrentCar;
    _isExistMarkerOnEquip_Turrets = turrets || _checkIsCanEquip_TurretToCurrentCar;
    _isExistMarkerOnEquip_Drones = drones || _checkIsCanEquip_DroneToCurrentCar;
    _isExistMarkerOnEquip_Bombs = bombs || _checkIsCanEquip_BombToCurrentCar;
}

Garage_UI_MarkersController::Kind Garage_UI_MarkersController::FirstKindWithMarker() const {
    // The order is the priority: with rams and bombs both lit, rams are returned. With nothing lit
    // the result is none.
    const std::pair<Kind, bool> kinds[] = {{Kind::Gadgets, _isExistMarkerOnEquip_Gadgets},
                                           {Kind::Rams, _isExistMarkerOnEquip_Rams},
                                           {Kind::Turrets, _isExistMarkerOnEquip_Turrets},
                                           {Kind::Drones, _isExistMarkerOnEquip_Drones},
                                           {Kind::Bombs, _isExistMarkerOnEquip_Bombs}};
    for (const auto& [kind, lit] : kinds) {
        if (lit)
            return kind;
    }
    return Kind::none;
}

bool Garage_UI_MarkersController::CheckIsEquiped(Kind kind, int itemId) {
    // All configured cars are searched, not just the current one, so an item fitted to another car
    // counts as taken. Cars without a saved record are skipped.
    for (const CarsData::Car& data : CarsData::Instance().Cars) {
        Progress::Cars::Car* car = Progress::cars().GetCarInfo(data.ID);
        if (car != nullptr && equip_slots::Holds(*car, kind, itemId))
            return true;
    }
    return false;
}

// Only ever lights: the buy rules have already set every marker of the kind.
bool Garage_UI_MarkersController::CheckIsCanEquip_ToCurrentCar(Kind kind) {
    // Without a free slot nothing of this kind can be fitted, so its markers stay as the buy rules
    // left them.
    if (!IsExistFreeSlot_ByCarId(kind, Progress::game().CurrentCarId))
        return false;
    bool any = false;
    const Gadgets_GetInfos& catalogue = Gadgets_GetInfos::Instance();
    const int count = catalogue.GetCount(kind);
    for (int index = 0; index < count; ++index) {
        const int id = catalogue.GetID_byIndex(kind, index);
        const Progress::AbstractGadget* record = Gadgets_GetInfos::GetRecord(kind, id);
        // Left out are items with no record, items not bought and items already fitted to some
        // car.
        if (record == nullptr || !record->Buyed || CheckIsEquiped(kind, id))
            continue;
        SetMarkerState(kind, id, true);
        // The loop goes on after the first match, since every item that can be fitted needs its
        // own marker.
        any = true;
    }
    return any;
}

bool Garage_UI_MarkersController::CheckIsCanEquipAnyGadgetsToCurrentCar() {
    // Each kind is checked into its flag before the flags are joined. Calling the checks inside
    // the || would stop at the first true one and leave the later kinds' buttons unlit.
    _checkIsCanEquip_GadgetToCurrentCar = CheckIsCanEquip_ToCurrentCar(Kind::Gadgets);
    _checkIsCanEquip_DroneToCurrentCar = CheckIsCanEquip_ToCurrentCar(Kind::Drones);
    _checkIsCanEquip_BombToCurrentCar = CheckIsCanEquip_ToCurrentCar(Kind::Bombs);
    _checkIsCanEquip_RamToCurrentCar = CheckIsCanEquip_ToCurrentCar(Kind::Rams);
    _checkIsCanEquip_TurretToCurrentCar = CheckIsCanEquip_ToCurrentCar(Kind::Turrets);
    return _checkIsCanEquip_GadgetToCurrentCar || _checkIsCanEquip_DroneToCurrentCar ||
           _checkIsCanEquip_BombToCurrentCar || _checkIsCanEquip_RamToCurrentCar || _checkIsCanEquip_TurretToCurrentCar;
}

void Garage_UI_MarkersController::SetMarkerState_ByListButsAndID(
    const std::vector<Ref<Garage_UI_Equipment_But>>& buttons, int id, bool state) {
    // In the tutorial a request to switch a marker off is ignored just like one to switch it on.
    if (_tutorial)
        return;
    for (const Ref<Garage_UI_Equipment_But>& button : buttons) {
        if (button && button->ID == id) {
            button->SetStatusMarkerNew(state);
            // Ends at the first button with the id; an id that is not in the list changes nothing.
            return;
        }
    }
}

// This setter and the four below work on the lists filled by CollectButtons, so before the first
// collection they find no button and have no effect.
void Garage_UI_MarkersController::SetMarkerState_GadgetByID(int id, bool state) {
    SetMarkerState_ByListButsAndID(_butsGadgets, id, state);
}

void Garage_UI_MarkersController::SetMarkerState_DroneByID(int id, bool state) {
    SetMarkerState_ByListButsAndID(_butsDrones, id, state);
}

void Garage_UI_MarkersController::SetMarkerState_TurretsByID(int id, bool state) {
    SetMarkerState_ByListButsAndID(_butsTurrets, id, state);
}

void Garage_UI_MarkersController::SetMarkerState_RamsByID(int id, bool state) {
    SetMarkerState_ByListButsAndID(_butsRams, id, state);
}

void Garage_UI_MarkersController::SetMarkerState_BombsByID(int id, bool state) {
    SetMarkerState_ByListButsAndID(_butsBombs, id, state);
}

} // namespace gm
