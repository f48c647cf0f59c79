/*
 * Shows a car's slots as buttons and turns presses on them into callbacks. Garage_UI_Slots::Init
 * fetches the car's lists through equip_slots::ListOf and hands each entry to a slot button, which
 * keeps its kind, position and callback. A press returns through PressFunc, which serves a waiting
 * swap offer first and the ordinary press after it. SetGatget, SetFilled and RemoveGadget change
 * only the looks and leave the car's record alone. Swap mode ends in TurnOffSwapEquipments, which
 * drops the garage's SwapOn flag at once and clears the offers on the buttons two frames later.
 */
#include "gameplay/garage/equipment/garage_ui_slots.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/save/progress_game.h"

namespace gm {
namespace equip_slots {

Progress::Cars::Car::Slots* ListOf(Progress::Cars::Car& car, Gadgets_GetInfos::Types type) {
    using enum Gadgets_GetInfos::Types;
    switch (type) {
    case Gadgets: return &car.GetGadgets();
    case Rams: return &car.GetRams();
    case Turrets: return &car.GetGuns();
    case Drones: return &car.GetDrones();
    default: return nullptr;
    }
}

bool Holds(Progress::Cars::Car& car, Gadgets_GetInfos::Types type, int itemId) {
    // The bomb is a single id on the car and has no list, so it is compared directly. For the
    // other kinds an empty slot holds 0, so an itemId of 0 asks whether a slot is empty.
    if (type == Gadgets_GetInfos::Types::Bombs)
        return car.BombID == itemId;
    const Progress::Cars::Car::Slots* slots = ListOf(car, type);
    return slots != nullptr && std::ranges::any_of(*slots, [&](const auto& slot) { return slot.Gadget_ID == itemId; });
}

Progress::Cars::Car* SelectedCar() {
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    // The garage's choice counts only when a controller exists and its id is not negative;
    // otherwise the id comes from the saved game. Callers should be ready for null, as Init below
    // is with the same lookup.
    const int id = garage && garage->CurrentCarID >= 0 ? garage->CurrentCarID : Progress::game().CurrentCarId;
    return Progress::cars().GetCarInfo(id);
}

} // namespace equip_slots

namespace {

CarsUpgrades::Type UnlockEffectOf(Gadgets_GetInfos::Types type) {
    using enum Gadgets_GetInfos::Types;
    switch (type) {
    case Gadgets: return CarsUpgrades::Type::GadgetSlotUnlock;
    case Rams: return CarsUpgrades::Type::RamSlotUnlock;
    case Turrets: return CarsUpgrades::Type::TurretSlotUnlock;
    case Drones: return CarsUpgrades::Type::DronSlotUnlock;
    // Bombs have no unlocking upgrade, which makes UnlockTier answer 0 for them.
    default: return CarsUpgrades::Type::none;
    }
}

} // namespace

int Garage_UI_Slots_Slot::UnlockTier(int carId, Gadgets_GetInfos::Types type, int position) {
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(carId);
    const CarsUpgrades::Type effect = UnlockEffectOf(type);
    if (line == nullptr || effect == CarsUpgrades::Type::none)
        return 0;
    // Counts the matching upgrades across all tiers, from -1 so that the first match is position
    // 0. If the first tier holds one match and the third another, position 1 is reached at index 2
    // and the answer is 3. One tier may open several slots, as each match in its list counts.
    int counter = -1;
    for (std::size_t tier = 0; tier < line->Upgrades.size(); ++tier) {
        for (const CarsUpgrades::Type each : line->Upgrades[tier].List) {
            if (each == effect && ++counter == position)
                return static_cast<int>(tier) + 1;
        }
    }
    return 0;
}

void Garage_UI_Slots_Slot::Init(const Progress::Cars::Car::Gadget& record, Gadgets_GetInfos::Types type, int position,
                                Action<Gadgets_GetInfos::Types, int> onPress) {
    // The callback and the slot's identity are stored before the button is wired at the end, since
    // PressFunc reports _type and _slotID.
    OnPress = std::move(onPress);
    _type = type;
    _slotID = position;
    But->node().SetName("slot_" + std::string(EnumName(type)) + "_" + ToText(position));
    node().SetActive(true);
    // The button is reused for other cars, so the old look is wiped first; the lines below only
    // ever switch states on.
    StateAnimator->SetBool(garage_anim::kIsUnlocked, false);
    StateAnimator->SetBool(garage_anim::kIsFilled, false);
    EquipedIco->SetSprite(Sprite{});
    _isUnlocked = record.IsActive;
    if (record.IsActive) {
        // The tier text is written only for a locked slot with a known tier; with tier 0 the label
        // keeps its former text.
        StateAnimator->SetBool(garage_anim::kIsUnlocked, true);
    } else if (const int tier = UnlockTier(Progress::game().CurrentCarId, type, position); tier > 0) {
        TextUnlockSlotAtLevel->SetText(ToText(tier));
    }
    if (record.Gadget_ID != 0) {
        StateAnimator->SetBool(garage_anim::kIsFilled, true);
        EquipedIco->SetSprite(Gadgets_GetInfos::Instance().GetIco(type, record.Gadget_ID));
    }
    InitButton(Bind(this, &Garage_UI_Slots_Slot::PressFunc), {}, {}, {});
}

void Garage_UI_Slots_Slot::SetFilled(bool filled) {
    StateAnimator->SetBool(garage_anim::kIsUnlocked, true);
    StateAnimator->SetBool(garage_anim::kIsFilled, filled);
}

void Garage_UI_Slots_Slot::RemoveGadget() {
    EquipedIco->SetSprite(Sprite{});
    SetFilled(false);
}

void Garage_UI_Slots_Slot::OnDrag(bool on, bool acceptable) {
    StateAnimator->SetBool(garage_anim::kIsAcceptable, acceptable);
    StateAnimator->SetBool(garage_anim::kIsDrag, on);
}

void Garage_UI_Slots_Slot::DropFunc() {
    Log::Info("ButtonUpFunc {} slotID: {}", EnumName(_type), _slotID);
}

bool Garage_UI_Slots_Slot::SetGatget(Gadgets_GetInfos::Types type, int itemId) {
    // False means nothing changed: the item is of another kind or the slot is locked. An itemId of
    // 0 or less is accepted and shows the slot empty.
    if (type != _type || !_isUnlocked)
        return false;
    StateAnimator->SetBool(garage_anim::kIsUnlocked, true);
    StateAnimator->SetBool(garage_anim::kIsFilled, itemId > 0);
    EquipedIco->SetSprite(itemId > 0 ? Sprite(Gadgets_GetInfos::Instance().GetIco(type, itemId)) : Sprite{});
    return true;
}

void Garage_UI_Slots_Slot::SetSwap(int itemId, Action<int, int> onSwap) {
    // A locked slot never takes an offer, so ClearSwap can skip it too.
    if (!_isUnlocked)
        return;
    OnSwap = std::move(onSwap);
    _swapTo_id = itemId;
    StateAnimator->SetBool(garage_anim::kIsSwap, itemId > 0);
}

void Garage_UI_Slots_Slot::ClearSwap() {
    if (!_isUnlocked)
        return;
    OnSwap = nullptr;
    _swapTo_id = -1;
    StateAnimator->SetBool(garage_anim::kIsSwap, false);
}

void Garage_UI_Slots_Slot::PressFunc() {
    if (OnSwap) {
        // The offer is taken out of the slot before it is called, so it fires once and a new offer
        // made during the call is not wiped afterwards. _swapTo_id stays, so IsOfferingSwap still
        // answers true until ClearSwap. The ordinary press follows in either case.
        Action<int, int> swap = std::move(OnSwap);
        OnSwap = nullptr;
        swap(_swapTo_id, _slotID);
    }
    if (OnPress)
        OnPress(_type, _slotID);
}

void Garage_UI_Slots::Show(int carId, Action<Gadgets_GetInfos::Types, int> onPress) {
    ShowAnimator->SetBool(garage_anim::kIsOn, true);
    Init(carId, std::move(onPress));
}

void Garage_UI_Slots::Hide() {
    ShowAnimator->SetBool(garage_anim::kIsOn, false);
}

std::vector<Ref<Garage_UI_Slots_Slot>>& Garage_UI_Slots::SlotsOf(Gadgets_GetInfos::Types type) {
    using Kind = Gadgets_GetInfos::Types;
    switch (type) {
    case Kind::Turrets: return Turrets;
    case Kind::Drones: return Drones;
    case Kind::Gadgets: return Gadgets;
    case Kind::Rams: return Rams;
    // Any kind not named above also lands on the bomb list.
    default: return Bombs;
    }
}

void Garage_UI_Slots::Init(int carId, Action<Gadgets_GetInfos::Types, int> onPress) {
    using Kind = Gadgets_GetInfos::Types;
    Progress::Cars::Car* car = Progress::cars().GetCarInfo(carId);
    // With no such car the buttons keep what they showed before.
    if (car == nullptr)
        return;
    for (const Kind type : {Kind::Turrets, Kind::Drones, Kind::Gadgets, Kind::Rams}) {
        std::vector<Ref<Garage_UI_Slots_Slot>>& buttons = SlotsOf(type);
        // All buttons go off first, because Init turns on only those that have a slot: with 4
        // buttons and 2 slots, the last two stay hidden.
        for (const Ref<Garage_UI_Slots_Slot>& button : buttons)
            button->node().SetActive(false);
        // ListOf gives null only for kinds outside this loop's four, so the result can be
        // dereferenced.
        const Progress::Cars::Car::Slots& slots = *equip_slots::ListOf(*car, type);
        // onPress is copied to each slot and not moved, as every one of them needs it.
        for (std::size_t i = 0; i < slots.size() && i < buttons.size(); ++i)
            buttons[i]->Init(slots[i], type, static_cast<int>(i), onPress);
    }
    // The bomb has no slot record, so one is made up here, always unlocked, to pass through the
    // same Init. The Bombs list must hold at least one button.
    const Progress::Cars::Car::Gadget bomb{.IsActive = true, .Slot_ID = 0, .Gadget_ID = car->BombID};
    Bombs.front()->Init(bomb, Kind::Bombs, 0, onPress);
}

void Garage_UI_Slots::TurnOffSwapEquipments() {
    Log::Info("TurnOffSwapEquipments - path");
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    // Outside swap mode there is nothing to end, and a clearing already under way is left to
    // finish.
    if (!garage || !garage->SwapOn)
        return;
    StopRoutine(_swapDelayer_Cor);
    garage->SwapOn = false;
    _swapDelayer_Cor = StartRoutine(EndSwap());
}

Routine Garage_UI_Slots::EndSwap() {
    // The offers outlive the SwapOn flag by two frames, so for that time a slot can still report
    // one.
    co_await Frames(2);
    for (auto* list : {&Turrets, &Drones, &Gadgets, &Rams, &Bombs}) {
        for (const Ref<Garage_UI_Slots_Slot>& slot : *list)
            slot->ClearSwap();
    }
}

} // namespace gm
