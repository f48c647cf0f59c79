#pragma once

#include <vector>

#include "gameplay/garage/markers/marker_system.h"

namespace gm {

class Garage_UI_Equipment;
class Garage_UI_Equipment_But;

// The garage's can-do markers: on the item buttons of the equipment list, on the car list, and on nine buttons that
// lead there.
class Garage_UI_MarkersController : public MarkerSystem {
public:
    Ref<Node> GO_MarkerCarUpgrade, GO_MarkerCarSelect, GO_MarkerEquipment, GO_MarkerCars, GO_MarkerGiftBoxes,
        GO_MarkerGiftBoxes_BtnUnlockByKey, GO_MarkerGiftBoxes_BtnOpen, GO_MarkerLibrary, GO_MarkerMinigames;

    void ReInit();
    // A tutorial holds every marker off for the rest of the scene.
    void SetTutorial();
    void OffAll();

    // Some car carries the item.
    static bool CheckIsEquiped(Kind kind, int itemId);
    // Lights the owned items of the kind that no car carries, when the driven car has a free slot for one.
    bool CheckIsCanEquip_ToCurrentCar(Kind kind);
    bool CheckIsCanEquipAnyGadgetsToCurrentCar();

    bool IsExistMarkerOnEquip_Gadgets() const { return _isExistMarkerOnEquip_Gadgets; }
    bool IsExistMarkerOnEquip_Rams() const { return _isExistMarkerOnEquip_Rams; }
    bool IsExistMarkerOnEquip_Turrets() const { return _isExistMarkerOnEquip_Turrets; }
    bool IsExistMarkerOnEquip_Drones() const { return _isExistMarkerOnEquip_Drones; }
    bool IsExistMarkerOnEquip_Bombs() const { return _isExistMarkerOnEquip_Bombs; }
    // The first kind, in the list's order, with a lit item; none without.
    Kind FirstKindWithMarker() const;

protected:
    void SetMarkerState_GadgetByID(int id, bool state) override;
    void SetMarkerState_DroneByID(int id, bool state) override;
    void SetMarkerState_TurretsByID(int id, bool state) override;
    void SetMarkerState_RamsByID(int id, bool state) override;
    void SetMarkerState_BombsByID(int id, bool state) override;

private:
    void CollectButtons();
    void SetMarkerState_ByListButsAndID(const std::vector<Ref<Garage_UI_Equipment_But>>& buttons, int id, bool state);
    std::vector<Ref<Garage_UI_Equipment_But>>* ButtonsOf(Kind kind);

    Ref<Garage_UI_Equipment> _garage_UI_Equipment;
    std::vector<Ref<Garage_UI_Equipment_But>> _butsGadgets, _butsDrones, _butsTurrets, _butsRams, _butsBombs;
    bool _checkIsCanEquip_GadgetToCurrentCar = false, _checkIsCanEquip_DroneToCurrentCar = false,
         _checkIsCanEquip_BombToCurrentCar = false, _checkIsCanEquip_RamToCurrentCar = false,
         _checkIsCanEquip_TurretToCurrentCar = false;
    bool _isExistMarkerOnEquip_Gadgets = false, _isExistMarkerOnEquip_Rams = false,
         _isExistMarkerOnEquip_Turrets = false, _isExistMarkerOnEquip_Drones = false,
         _isExistMarkerOnEquip_Bombs = false;
    bool _tutorial = false;
};

} // namespace gm
