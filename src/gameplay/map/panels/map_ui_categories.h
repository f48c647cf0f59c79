#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/map/map_controller.h"

namespace gm {

class Animator;
class Picture;
class Button;
class Label;

// One button of the category bar, with a face for each of its states: pressing the open one closes it.
class Map_UI_Categories_Button : public Component {
public:
    Map_CateroriesEnum::Types Type = Map_CateroriesEnum::Types::none;
    Ref<Animator> ShowAnimator; // "is_ON": the selected look
    Ref<Button> Selected_Btn, Unselected_Btn;
    Ref<Node> Marker;
    Action<Map_CateroriesEnum::Types> OnPress;

    void Init(Action<Map_CateroriesEnum::Types> onPress) { OnPress = std::move(onPress); }
    void SelectedPress();
    void UnselectedPress();
    void Selected(bool selected);
    bool IsSelected() const { return _selected; }

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;

    bool _selected = false;
};

// The category bar at the map's edge.
class Map_UI_Categories : public Component {
public:
    Ref<Animator> ShowAnimator;
    RefList<Map_UI_Categories_Button> Buts;
    Action<Map_CateroriesEnum::Types> OnCategory;

    void Init(Action<Map_CateroriesEnum::Types> onCategory);
    void CategoryPress(Map_CateroriesEnum::Types type);
    void SetButState(Map_CateroriesEnum::Types type);
    void Show();
    void Hide();
    // The bar of the map now open, shown or hidden; nothing happens outside the map.
    static void ShowOnMap(bool shown);
    void AllCategoriesUnpress() { SetButState(Map_CateroriesEnum::Types::none); }
    // The button that opens the category, or null.
    Ref<Button> ButtonOf(Map_CateroriesEnum::Types type) const;

private:
    void OnEnable() override;

    int _countButs = 0;
};

// One place of the locations panel: a pack, the cinema (0), the rocket (-1) or a spot still to come.
class Map_UI_Locations_Button : public Component {
public:
    int LocationID = 1;
    bool ComingSoon = false;
    Ref<Button> Press_Btn;
    Ref<Animator> FocusAnimator; // "is_ON"; also "is_UNLOCKED"
    Ref<Node> Lock_Obj;
    Ref<Label> TxtCurrentLocationStars, TxtMaxLocationStars;
    Action<int, bool, bool> OnPress;

    void Init(Action<int, bool, bool> onPress) { OnPress = std::move(onPress); }
    void ReInit();
    void SetSelectedStatus(bool selected);
    void OnLocatiocPressButton();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
};

// The list of the planet's places; a press turns the planet there.
class Map_UI_Locations : public Component {
public:
    static constexpr int kCinemaID = 0;
    static constexpr int kRocketID = -1;

    Ref<Animator> ShowAnimator;
    RefList<Map_UI_Locations_Button> LocsButs;

    void Show();
    void Hide();
    void SetSelectedStateLocationByID(int id, bool isRotateToPackAndLevel, bool comingSoon);

private:
    void OnStart() override;
};

// Turns the planet back to the player's car, whose face it wears. It is offered once the tutorial is over.
class Map_UI_CentringOnMap : public Component {
public:
    Ref<Animator> ShowAnimator; // "is_ON"
    Ref<Picture> Ico;
    Ref<Button> CentringButton;

    void Show();
    void Hide();
    void Press();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
};

// The question before the game quits.
class Map_UI_PanelExit : public Component {
public:
    Ref<Button> ExitYes_But, ExitNo_But;
    Ref<Animator> PanelExit_Animator;

    void Show();
    void Hide();
    void ExitYes_Press();
    bool IsShown() const;

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
};

} // namespace gm
