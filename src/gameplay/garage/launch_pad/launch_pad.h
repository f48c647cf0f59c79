#pragma once

#include <vector>

#include "engine/animation/anim_id.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/garage/garage_anim.h"

namespace gm {

class Animator;
class Button;
class Map_PremiumShop;
class UI_VIP_VisualManager;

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

// The schematic of the space ship: one section a part, the chosen one lit.
class LaunchPad_UI_Display_SpaceShip : public Component {
public:
    struct Section {
        int ID = 0;
        Ref<Animator> PartAnimator, ButtonAnimator; // "is_OK" installed, "is_READY" found, "is_ACTIVE" chosen
        Ref<Button> ButtonSection;

        void Init(Action<int> onPress, bool isOk, bool isReady);
        void ReInit(bool isOk, bool isReady);
        void SetIsOk(bool value) { Set(garage_anim::kIsOk, value); }
        void SetIsReady(bool value) { Set(garage_anim::kIsReady, value); }
        void SetIsActive(bool value) { Set(garage_anim::kIsActive, value); }
        void Press();

    private:
        void Set(AnimId flag, bool value);

        Action<int> OnPress;
    };

    std::vector<Section> Sections;

    void Init(Action<int> onPressSection);
    void ReInit();
    void PressSection(int id);

private:
    void OnDisable() override { _sectionPresses.Clear(); }
    Presses _sectionPresses{Presses::LetGo::Own};
    Routine DelaySelectedPart(int id);

    Action<int> OnPressSection;
    int _lastActiveSection = 0;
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
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;

    int _lastActiveSection = 0; // 0: none
};

// The space-ship view: the schematic and the chosen part's info.
class LaunchPad_UI_Display : public Component {
public:
    Ref<LaunchPad_UI_Display_SpaceShip> SpaceShip;
    Ref<LaunchPad_UI_Display_Info> Info;
    Ref<Animator> ShowAnimator; // "is_ON"

    void Init();
    void ReInit();
    void Show();
    void Hide();
    void PressSections(int id);
};

// The control-room view.
class LaunchPad_UI_LaunchControlls : public Component {
public:
    Ref<Animator> ShowAnimator; // "is_ON"

    void Init() {}
    void Show();
    void Hide();
};

// The bar that chooses between the two views, the space ship first.
class LaunchPad_UI_Categories : public Component {
public:
    Ref<Animator> ShowAnimator;                              // "is_ON"
    Ref<Animator> ControllRoom_Animator, SpaceShip_Animator; // "is_ON" on the current one
    Ref<Button> ControllRoom_But, SpaceShip_But;

    void Init();
    void ReInit_Buts();
    void ControllRoom_Press();
    void SpaceShip_Press();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;

    bool _controllRoom_Active = false;
};

class LaunchPad_UI_Controller : public Component {
public:
    Ref<LaunchPad_UI_Categories> Categories;
    Ref<LaunchPad_UI_Display> Display;
    Ref<LaunchPad_UI_LaunchControlls> LaunchControlls;
    Ref<Map_PremiumShop> PremiumShop;
    Ref<UI_VIP_VisualManager> vIP_VisualManager;

    void Init();
    void ReInit();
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
