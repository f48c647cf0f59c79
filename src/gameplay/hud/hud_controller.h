#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/config/gift_boxes_config.h"

namespace gm {

class Animator;
class Button;
class Car_Player;
class HUD_Controlls;
class HUD_Joistick;
class HUD_MissionReminder;
class HUD_Missions;
class HUD_PickingBoosters;
class HUD_Shauts;
class HUD_Tutorial;
class Picture;

// The panel shown during play.
class HUD_Controller : public Component {
public:
    Ref<Node> Panel; // hidden until play starts
    Ref<Button> PauseButton;

    Ref<HUD_Controlls> Controlls, ControllsGRM3, ControllsJoystick;
    Ref<HUD_Joistick> Joistick;

    Ref<HUD_Missions> Missions;
    Ref<HUD_MissionReminder> MissionReminder;
    Ref<HUD_Shauts> Shauts;
    Ref<HUD_PickingBoosters> PickingBoosters;

    Ref<Animator> GiftBoxPickingAnimator;
    Ref<Picture> GiftBoxPickingImage;
    Ref<Animator> SecretPlace_Animator;
    Ref<Animator> NoBombs_Animator;

    Ref<HUD_Tutorial> Tutorial_Controller; // null before InitTutorial

    Ref<Node> CinematicLines;
    Ref<Button> CinematicSkip_But;
    Ref<Animator> CinematicUI_Animator;

    void Init(Ref<Car_Player> player, Action<> onPause);
    void Show();
    void Hide();

    // Shows and binds the scheme that the settings name.
    void ReInitControlls(Ref<Car_Player> player);
    void DisableJoysticControll();
    void ChengTurbo(float current);
    void ChengBombCounter(int count);
    void PausePress();

    void Show_NoBombs();
    void ShowPickingGiftBox(GiftBoxesConfig::GiftBox::GiftBox_Type giftBoxType);
    void SecretPlace_PlayAnimation();

    void InitTutorial();
    // The letterbox of a cinematic. `onSkip` and the name, which is for analytics, may be empty.
    void SetTutorialCinematicLines(bool activeState, Action<> onSkip = {}, std::string strNameCinema = {});
    void CinematicSkip_Press();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;

    // Null for an unknown control type.
    Ref<HUD_Controlls> ButtonsInUse() const;
    Routine ShowSecretPlace();

    Action<> _onPause;
    Action<> _onSkip;
    int _typeContoll = 1;
    std::string _strNameCinema;
    RoutineHandle _hideLines;
};

} // namespace gm
