#pragma once

#include <vector>

#include "engine/animation/anim_id.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_singleton.h"

namespace gm {

class Animator;
class Button;

// The arm that brings a found part to the rocket.
class LaunchPad_Platform_DeliverySystem : public Component {
public:
    struct Part {
        int ID = 0;
        Ref<Node> Part_Obj;
    };

    std::vector<Part> RocketParts;
    Ref<Animator> DeliveryAnimator; // "is_ON": the arm is out

    // 0 shows none.
    void SetPart(int id);
    void PlatfornmGO(int id);
    void PlatformBack();
};

// The rocket with its installed parts, and the camera of the two views.
class LaunchPad_Platform : public Component {
public:
    struct Part {
        int ID = 0;
        Ref<Animator> PartAniamtor; // "is_ON" installs it; its state "passive" is the part at rest

        void SetState(bool isActive);
    };

    Ref<LaunchPad_Platform_DeliverySystem> DeliverySystem;
    Ref<Animator> CameraAnimator; // "is_RECONSTRUCTION", "is_LAUNCH"
    std::vector<Part> RocketParts;

    void Init();
    void SetAnimationPart(int id);
    void SetCameraState(bool controllRoom);
};

// One part on the schematic of the space ship.
class LaunchPad_UI_Display_SpaceShip_Section : public Component {
public:
    int ID = 0;
    Ref<Animator> PartAnimator, ButtonAnimator; // "is_OK" installed, "is_READY" found, "is_ACTIVE" chosen
    Ref<Button> ButtonSection;

    void Init(Action<int> onPress, bool isOk, bool isReady);
    void ReInit(bool isOk, bool isReady);
    void SetIsActive(bool active);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Press();
    void Set(AnimId flag, bool value);

    Action<int> OnPress;
};

// The chosen part: install it when found, or look for it on the map. With nothing chosen both buttons hide.
class LaunchPad_UI_Display_Info : public Component {
public:
    Ref<Animator> StateAnimator; // "is_READY", "is_INSTALLED", "is_CHOSEN"
    Ref<Button> InstallBut, FindBut;

    void SetState(int id);
    void ReInit() { SetState(_lastActiveSection); }
    void InstallPress();
    void FindPress();
    int Shown() const { return _lastActiveSection; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _lastActiveSection = 0; // 0: none
};

// The schematic, the part info and the launch controls, with the bar that chooses between the two views.
class LaunchPad_UI_Controller : public Component {
public:
    std::vector<Ref<LaunchPad_UI_Display_SpaceShip_Section>> Sections;
    Ref<LaunchPad_UI_Display_Info> Info;
    Ref<Animator> DisplayAnimator, LaunchControllsAnimator, CategoriesAnimator; // "is_ON"
    Ref<Animator> ControllRoom_Animator, SpaceShip_Animator;                    // "is_ON" on the current one
    Ref<Button> ControllRoom_But, SpaceShip_But;

    void Init();
    void ReInit();
    void PressSection(int id);
    void ControllRoom_Press();
    void SpaceShip_Press();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ReInit_Buts();
    Routine DelaySelectedPart(int id);

    bool _controllRoom_Active = false;
    int _lastActiveSection = 0;
};

// The launch pad scene's singleton.
class LaunchPad_Controller : public SceneSingleton<LaunchPad_Controller> {
public:
    Ref<LaunchPad_UI_Controller> UI;
    Ref<LaunchPad_Platform> Platform;

    static constexpr std::string_view kMissingError = "Error! LaunchPad_Controller == null!";

    void PressSections(int id);
    void InstallPress(int id);
    void FindPress(int rocketPartID);
    void ChengVievState(bool controllRoom_Active);

private:
    void OnStart() override;
};

} // namespace gm
