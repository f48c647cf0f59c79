#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "gameplay/garage/equipment/drag_and_drop_button.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/save/progress_cars.h"

namespace gm {

class Animator;
class Button;
class Label;
class Picture;

// One slot beside the equipment list: locked with the tier that opens it, empty, filled, or offering a swap.
class Garage_UI_Slots_Slot : public DragAndDropButton {
public:
    Ref<Animator> StateAnimator; // "is_UNLOCKED", "is_ACCEPTABLE", "is_FILLED", "is_DRAG", "is_SWAP"
    Ref<Picture> EquipedIco;
    Ref<Label> TextUnlockSlotAtLevel;

    void Init(const Progress::Cars::Car::Gadget& record, Gadgets_GetInfos::Types type, int position,
              Action<Gadgets_GetInfos::Types, int> onPress);
    bool SetGatget(Gadgets_GetInfos::Types type, int itemId);
    void SetSwap(int itemId, Action<int, int> onSwap);
    void ClearSwap();
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsOfferingSwap() const { return _swapTo_id > 0; }
    void PressFunc();
    // The looks of a slot while an item is carried over it.
    void SetFilled(bool filled);
    void RemoveGadget();
    void OnDrag(bool on, bool acceptable);
    void DropFunc();

    // The tier whose upgrade opens that slot of that kind, counted from 1; 0 when none does.
    static int UnlockTier(int carId, Gadgets_GetInfos::Types type, int position);

private:
    Gadgets_GetInfos::Types _type = Gadgets_GetInfos::Types::none;
    int _slotID = 0;
    bool _isUnlocked = false;
    Action<Gadgets_GetInfos::Types, int> OnPress;
    Action<int, int> OnSwap;
    int _swapTo_id = -1;
};

// The selected car's slots of every kind, and the swap mode.
class Garage_UI_Slots : public Component {
public:
    Ref<Animator> ShowAnimator;
    std::vector<Ref<Garage_UI_Slots_Slot>> Turrets, Drones, Gadgets, Rams, Bombs;

    void Show(int carId, Action<Gadgets_GetInfos::Types, int> onPress);
    void Hide();
    void Init(int carId, Action<Gadgets_GetInfos::Types, int> onPress);
    void TurnOffSwapEquipments();
    std::vector<Ref<Garage_UI_Slots_Slot>>& SlotsOf(Gadgets_GetInfos::Types type);

private:
    Routine EndSwap();

    RoutineHandle _swapDelayer_Cor;
};

} // namespace gm

namespace gm::equip_slots {

// The car's slot list of that kind, grown to its configured count; null for bombs and other kinds.
Progress::Cars::Car::Slots* ListOf(Progress::Cars::Car& car, Gadgets_GetInfos::Types type);
// The car carries that item: in a slot of its kind, or as its bomb.
bool Holds(Progress::Cars::Car& car, Gadgets_GetInfos::Types type, int itemId);
// The garage's selected car, and the car the player drives.
Progress::Cars::Car* SelectedCar();

} // namespace gm::equip_slots
