#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/garage/equipment/drag_and_drop_button.h"
#include "gameplay/garage/equipment/list_layout.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/save/purse.h"

namespace gm {

class Animator;
class Button;
class Label;
class Picture;
class Garage_UI_Equipment;
class Garage_ScrollController;

using EquipKind = Gadgets_GetInfos::Types;

// Refuses a second equip or unequip of the same kind for a number of physics steps.
class DelayerEquipmantPress : public Component {
public:
    int maxCountFrameToCanEquipUnEquip = 50;

    bool IsCanChangeEquipmantByType(EquipKind type) const;
    void LockPressEquipmant(EquipKind type);

private:
    void OnPhysicsStep() override;

    bool _isCanChangeEquipmant = true;
    int _currentFrame = 0;
    EquipKind _lastEquipmantType = EquipKind::none;
};

// One item of the list.
class Garage_UI_Equipment_But : public DragAndDropButton {
public:
    int ID = 0;
    Ref<Animator> StateAnimator; // "is_LOCKED" not bought, "is_STARS" bought, "is_ACTIVE" selected
    Ref<Animator> LockAnimator;  // the star lock: "is_LOCKED", "is_NEW"
    Ref<Picture> Ico;
    Ref<Node> Marker_Equiped, Marker_New, LockStateByStarsGO;
    Ref<Node> Marker_New_HighLightGO; // once, on the first opening of the list after the item unlocked
    Ref<Label> TxtNeedCountStarsToUnlock;
    bool IsEquiped = false;

    void Init(EquipKind type, int id, Action<int> onPress);
    void ReInitState();
    void UpdateMarkerEquiped();
    void SetSelected(bool selected);
    void SetStatusMarkerNew(bool state);
    void OnOpenEquipments();

private:
    void Press();

    EquipKind _type = EquipKind::none;
    Action<int> OnPress;
};

// A line of three items of the equipment list.
class Garage_UI_Equipment_LineButs : public ItemLine<Garage_UI_Equipment_But, EquipKind> {
public:
    void Init(EquipKind type, int nums, int lineId, Action<int, int, bool> onPress, bool lastLine);
};

// The chosen item's name, description, prices and buttons.
class Garage_UI_Equipment_Info : public Component {
public:
    Ref<Label> Name_Text, Description_Text;
    Ref<Button> Buy_But, BuyInActive_But, Equip_But, UnEquip_But, But_Go_To_Test_Room;
    Ref<Node> PricesObj;
    Ref<Node> Connector_Line; // on to the line below; none under the last line
    Ref<Label> Currency1_Alloy_Text, Currency2_Chems_Text, Currency3_Energycell_Text, Currency4_Electronics_Text,
        Currency5_Ruby_Text;

    void Show(EquipKind type, int id, Action<int> onBuy, Action<int> onChengItem, Action<int> onUnEquipPress,
              bool lastLine);
    void ReInit();
    void SetInfo();
    void Hide();
    void SetBtnState_Equip(bool on, bool mastOff);
    bool CurrencysEnough() const;
    void BuyPress();
    void EquipPress();
    void UnEquipPress();
    void GoToTestRoom();
    int ShownId() const { return _id; }

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void OnFrame() override;

    // The item's buy prices, read on ReInit; Price() walks them as one.
    Prices Price() const;

    int _priceAlloy = 0;
    int _priceChems = 0;
    int _priceEnergycell = 0;
    int _priceElectronics = 0;
    int _priceRuby = 0;
    int _id = 0;
    EquipKind _type = EquipKind::none;
    Action<int> OnBuy, OnChengItem, OnUnEquipPress;
};

// The items of one kind, three a line, with their info panel.
class Garage_UI_Equipment_Category : public Component {
public:
    std::vector<Ref<Garage_UI_Equipment_LineButs>> Lines; // the first line is the template of more
    Ref<Garage_UI_Equipment_Info> InfoPanel;
    Ref<Button> Header;              // folds and unfolds the kind
    Ref<Node> Roll_Minus, Roll_Plus; // shown while unfolded, and while folded

    static constexpr int kPerLine = 3;

    void Init(EquipKind type);
    void OnPressButton(int id, int line, bool lastLine);
    bool IsEquiped(int id) const;
    void ReInitEquipedMarker();
    void ReInitStates();
    void OnItemBuy(int id);
    void OnEquipPress(int itemId);
    void OnUnEquipPress(int itemId);
    void OnSwap(int itemId, int position);
    void OnOpenEquipments();
    void HideButtonPress();
    void ShowEquipments();
    bool IsShowed() const { return _showed; }
    // The next item press of this kind also goes to the tutorial, once.
    void SetTutorialListener(Action<int> onPress);
    EquipKind Kind() const { return _type; }
    Ref<Garage_UI_Equipment_But> ButtonOf(int id) const;
    // The line that shows the item, or null.
    Ref<Node> LineOf(int id) const;
    std::vector<Ref<Garage_UI_Equipment_But>> Buttons() const;

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses{Presses::LetGo::Own};
    Routine EnterSwap(int itemId);
    void ShowFoldState();

    EquipKind _type = EquipKind::none;
    int _currentId = -1;
    bool _showed = true;
    bool _tutorialActive = false;
    Action<int> OnPress;
};

// The equipment screen: the five kinds, the no-slot window and the one writer of slots.
class Garage_UI_Equipment : public Component {
public:
    Ref<Animator> ShowAnimator;
    Ref<Animator> NoSlots_Window;
    Ref<Animator> arrowToSlotsAnimator; // points at the slots of a kind: "is_GADGETS" ... "is_BOMBS", "is_OFF"
    Ref<Label> txtCurrentCarTier;
    Ref<DelayerEquipmantPress> Delayer;
    Ref<Garage_ScrollController> ScrollController;
    Ref<Garage_UI_Equipment_Category> EquipmentsGadgets, EquipmentsRams, EquipmentsTurrets, EquipmentsDrones,
        EquipmentsBombs;

    void Show();
    void Hide();
    void Init();
    void OnSlotPress(EquipKind type);
    void ScrollToGadgetsByEnub(EquipKind type);
    // Brings the category's info panel into view, a frame after it opened.
    void ScrollToInfo(Garage_UI_Equipment_Category& category);
    static bool IsSlotUnloked(EquipKind type);
    void NoSlotsWindow_Show(EquipKind type);
    void ReInitEqupmentsMarkers();
    void ReInitAllEquipmentsInfo();
    void EquipGadget(EquipKind type, int slotId, int itemId);
    void UnEquipGadget(EquipKind type, int slotId);
    Ref<Garage_UI_Equipment_Category> CategoryOf(EquipKind type) const;

private:
    Routine NoSlots(EquipKind type);
    void OnOpenEquipments();
    Routine ScrollAgain(EquipKind type);
    Routine ScrollToInfoLater(Ref<Garage_UI_Equipment_Category> category);

    RoutineHandle _noSlotsCoroutine;
    RoutineHandle _scrollToInfoPanel_Cor;
};

} // namespace gm
