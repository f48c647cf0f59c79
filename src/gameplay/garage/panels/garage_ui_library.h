#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/record.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/garage/equipment/drag_and_drop_button.h"
#include "gameplay/garage/equipment/list_layout.h"

namespace gm {

class Animator;
class Button;
class Garage_ScrollController;
class Label;
class Picture;

// One item of the library: always shown unlocked, owned or not.
class Garage_UI_Library_Equipment_But : public DragAndDropButton {
public:
    GM_NESTED_ENUM(ButtonState, Locked, Unlockded, Active);

    int ID = 0;
    Ref<Animator> StateAnimator; // "is_LOCKED", "is_STARS", "is_ACTIVE", and a state of each look
    Ref<Picture> Ico;

    void Init(int kind, int id, Action<int> onPress);
    void SetState(ButtonState state);
    void ReInitBtnState();
    static ButtonState GetBtnStateByTypeAndID(int kind, int id);
    ButtonState State() const { return _state; }

private:
    void Press();

    ButtonState _state = ButtonState::Unlockded;

    Action<int> OnPress;
};

// A line of three items of the library.
class Garage_UI_Library_Equipment_LineButs : public ItemLine<Garage_UI_Library_Equipment_But, int> {
public:
    void Init(int kind, int nums, int lineId, Action<int, int, bool> onPress, bool lastLine);
};

// The chosen item's name and description, and the way to the test room.
class Garage_UI_Library_InfoPanel : public Component {
public:
    Ref<Label> txtCaption, txtDescription;
    Ref<Button> btnGoToTestRoom;
    Ref<Node> connectorLine; // to the line under the words; none under the last line

    void Show(int kind, int id, bool lastLine);
    void Hide();
    void GoToTestRoom();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;

    int _kind = 0;
    int _id = 0;
};

// The items of one kind, three a line, with their info panel below the lines.
class Garage_UI_Library_Equipment_Category : public Component {
public:
    std::vector<Ref<Garage_UI_Library_Equipment_LineButs>> lines; // the first is the template of more
    Ref<Garage_UI_Library_InfoPanel> infoPanel;
    Ref<Button> Header;              // folds and unfolds the kind
    Ref<Node> roll_Minus, roll_Plus; // shown while unfolded, and while folded

    void Init(int kind, Action<int, int> onPress);
    void OnPressButton(int id, int line, bool lastLine);
    void HideButtonPress();
    bool IsShowed() const { return _showed; }
    std::vector<Ref<Garage_UI_Library_Equipment_But>> Buttons() const;

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses{Presses::LetGo::Own};
    void ShowFoldState();
    Ref<Node> LineOf(int id) const;

    int _kind = 0;
    int _currentId = -1;
    int _usedLines = 0;
    bool _showed = true;
    Action<int, int> _onPress;
};

// The library category: every gadget, ram, turret, drone, bomb and enemy, with its model on the lit stand.
class Garage_UI_Library : public Component {
public:
    GM_NESTED_ENUM(GarageLibraryVisualizeType, None, Gadget, Ram, Turret, Drone, Bomb, Enemy);

    Ref<Animator> ShowAnimator;
    Ref<Garage_ScrollController> scrollController;
    Ref<Garage_UI_Library_Equipment_Category> equipmentsGadgets, equipmentsRams, equipmentsTurrets, equipmentsDrones,
        equipmentsBombs, enemies;
    static constexpr int kKinds = 6;

    // By GarageLibraryVisualizeType, from Gadget 1 to Enemy 6.
    Ref<Garage_UI_Library_Equipment_Category>& Category(int kind);

    void Show();
    void Hide();
    void ItemPress(int kind, int id);

    static int CountOf(int kind);
    static int IdAt(int kind, int index);

private:
    Routine ScrollToInfoPanel_Cor(Ref<Garage_UI_Library_Equipment_Category> category);

    RoutineHandle _scrollToInfoPanel_Cor;
};

// The stand that shows the chosen item's model under a spotlight.
class Garage_Library : public Component {
public:
    Ref<Animator> animator; // "trigger_Change" swaps the model at its clip's event
    Ref<Node> spotLightGO;
    // Where each kind's model stands; gadgets 1, 4 and 6 take the second gadget place.
    Ref<Node> gadget_1_PlaceHolder, gadget_2_PlaceHolder, turretPlaceHolder, ramPlaceHolder, dronePlaceHolder,
        bombPlaceHolder, carsPlaceHolder;

    void Show(int kind, int id);
    // The clip's events: the old model goes and the chosen one comes; the light dims around the change.
    void AnimAction_ChangeToNext();
    void TurnOn_SpotLight();
    void TurnOff_SpotLight();
    Ref<Node> PlaceHolderOf(int kind, int id) const;
    int ShownKind() const { return _shownKind; }
    // The template of the model that stands for an item or an enemy.
    static std::string ModelPath(int kind, int id);
    // A model's child of this name is the point that rests on its holder.
    static constexpr const char* kRestingPoint = "point_OR";
    int ShownId() const { return _shownId; }

private:
    int _kind = 0, _id = 0;
    int _shownKind = 0, _shownId = 0;
    Ref<Node> _tmpGO;
};

} // namespace gm
