#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/garage/categr_enum.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/garage/garage_controller.h"

namespace gm {

class Animator;
class Button;
class Garage_UI_Boxes;
class Garage_UI_Cars;
class Garage_UI_Categories;
class Garage_UI_Equipment;
class Garage_UI_Library;
class Garage_UI_MarkersController;
class Garage_UI_Minigames;
class Garage_UI_Slots;
class Garage_UI_Stats;
class Garage_UI_Upgrade;
class GarageRotateObjWithTouch;
class Map_UI_GiftBox_Presentation;
class UI_TopPane;
class UI_VIP_VisualManager;

// The garage's interface: every panel, and the one routine that changes the category.
class Garage_UI : public Component {
public:
    Ref<UI_TopPane> TopPanel; // the scene's bar of counters, taken when the interface starts
    Ref<Garage_UI_Categories> Categories;
    Ref<Garage_UI_MarkersController> MarkersController;
    Ref<UI_VIP_VisualManager> vIP_VisualManager;
    Ref<Garage_UI_Cars> Cars;
    Ref<Garage_UI_Upgrade> UpgradeTiers;
    Ref<Garage_UI_Stats> Stats;
    Ref<Garage_UI_Equipment> Equipment;
    Ref<Garage_UI_Slots> Slots;
    Ref<Garage_UI_Minigames> Minigames;
    Ref<Garage_UI_Boxes> Boxes;
    Ref<Garage_UI_Library> Library;
    Ref<GarageRotateObjWithTouch> RotateCarSystem;
    Ref<Map_UI_GiftBox_Presentation> giftBox_Presentation; // the box that a tier gives drops in on it

    int currentCarID = 0; // the car the panels show

    void Init(Action<CategrEnum::Types> onCategory, Action<int> onCarPress, Action<int> onCarBuyPress,
              Action<int> onUpgradeTierPress, Action<Gadgets_GetInfos::Types, int> onDragSlotUp, int carID);
    void CategoriesPress(CategrEnum::Types type);
    void SlotsBack();
    void SlotPress(Gadgets_GetInfos::Types type, int id);
    void CarCheng(int id);
    void CarBuyPress(int id);
    void OnDragButton(Gadgets_GetInfos::Types type, int id);
    bool IsChangingCategory() const { return _isChangingCategory; }

private:
    void OnStart() override;
    Routine ChangeCategory(CategrEnum::Types type);
    void HideAllBut(CategrEnum::Types type);
    void ShowCategory(CategrEnum::Types type);

    bool _isChangingCategory = false;
    Action<CategrEnum::Types> OnCategory;
    Action<int> OnCarPress, OnCarBuyPress;
    Action<Gadgets_GetInfos::Types, int> OnDragSlotUp;
    Action<Gadgets_GetInfos::Types, int> OnDrag;
};

// How the garage's panels and rules reach one another: GaragePanel(&Garage_UI::Slots) is the garage's slots panel, or
// none outside the garage; with Include::ActiveOnly also none while the panel is switched off.
template <class Panel>
Ref<Panel> GaragePanel(Ref<Panel> Garage_UI::* panel, Include include = Include::Inactive) {
    const Ref<Garage_UI> ui = Garage_Controller::Part(&Garage_Controller::UI);
    return Included(ui ? (*ui).*panel : nullptr, include);
}

// One button of the category row: two faces, and "is_ON" while its category is open.
class Garage_UI_Categories_Button : public Component {
public:
    CategrEnum::Types Type = CategrEnum::Types::none;
    Ref<Animator> ShowAnimator;
    Ref<Button> Selected_Btn, Unselected_Btn;
    Ref<Node> Marker;

    void Init(Action<CategrEnum::Types> onPress) { OnPress = std::move(onPress); }
    void Selected(bool selected);

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void Press();

    Action<CategrEnum::Types> OnPress;
};

// The row of category buttons; every caller opens a category through CategoryPress.
class Garage_UI_Categories : public Component {
public:
    Ref<Animator> ShowAnimator;
    std::vector<Ref<Garage_UI_Categories_Button>> Buts;

    void Init(Action<CategrEnum::Types> onCategory);
    void CategoryPress(CategrEnum::Types type);
    void AllCategoriesUnpress();
    void Show();
    void Hide();
    CategrEnum::Types CurrentCategoryPressed() const { return _currentCategoryPressed; }

private:
    void OnEnable() override { _countButs = static_cast<int>(Buts.size()); }

    CategrEnum::Types _currentCategoryPressed = CategrEnum::Types::none;
    int _countButs = 0;
    Action<CategrEnum::Types> OnCategory;
};

} // namespace gm
