#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/garage/categr_enum.h"

namespace gm {

class Animator;
class Button;
class Label;
class Picture;
class Widget;

// One car of the list: its icon, tiers bought, lock and badges.
class Garage_UI_Cars_Button : public Component {
public:
    int ID = 0;
    Ref<Animator> StateAnimator;    // "is_OWNED", "is_EQUIPED"
    Ref<Animator> SelectedAnimator; // "is_ON"
    Ref<Animator> LockedAnimator;   // "is_LOCKED"
    Ref<Picture> Ico;
    Ref<Label> LevelText;
    Ref<Button> But;
    Ref<Node> NeedStarsCountGO, LockedGO, LockedBGGO;
    Ref<Label> TxtNeedStars;
    Ref<Node> markerNewGO;

    void Init(const CarsData::Car& info, Action<int> onPress);
    void ReInit();
    void SetSelected(bool selected);
    void SetBuyed(bool buyed);
    void SetEquiped(bool equiped);
    void SetMarkerNewState(bool state);

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses{Presses::LetGo::Own};
    void Press();

    const CarsData::Car* _info = nullptr;
    Action<int> OnPress;
};

// The cars category: one button per configured car, and what the selected car needs.
class Garage_UI_Cars : public Component {
public:
    Ref<Animator> ShowAnimator;
    Ref<Button> btnTuning, Unlock_But, FindInMap_But;
    std::vector<Ref<Garage_UI_Cars_Button>> CarsButs; // the first is the template of more
    Ref<Node> carStatus_Owned_GO, carStatus_Locked_GO, carStatus_UnlockPrerequest_GO;
    Ref<Label> txtUnlockPrerequest;
    Ref<Widget> grid; // the list's content, moved to scroll

    static constexpr float kReferenceX = 170; // where a car scrolled to stands in the list

    void Init(Action<CategrEnum::Types> onCategory, Action<int> onCarPress);
    void OnCarPressButton(int id);
    void ReInitStates();
    void ReInit() { ReInitStates(); }
    void ReInitCurrentCar();
    void FastScrollToCarByID(int carID);
    void SetMarkerStateNewByCarId(int carId, bool state);
    void Show();
    void Hide();
    void TuningCarPress();
    void FindInMap();
    int activeCarID() const { return _activeCarID; } // the car selected in the list

    // What the requirement box says of a car that is not owned, and which button it offers.
    enum class Offer { None, Unlock, FindInMap, FindInMapGreyed };
    struct Requirement {
        std::string Text;
        Offer Button = Offer::None;
    };
    static Requirement RequirementOf(const CarsData::Car& car);

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void ShowSelected(Garage_UI_Cars_Button& button);

    Action<CategrEnum::Types> OnCategory;
    Action<int> OnCarPress;
    int _activeCarID = 0;
};

} // namespace gm
