#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/game/game.h"
#include "gameplay/game/widgets/panel.h"

namespace gm {

class Animator;
class Button;
class ItemButton;
class Label;
class Map_UI_ConcentForm;
class Map_UI_Settings_Controlls;
class Map_UI_Settings_Quality;
class Map_UI_Settings_SaveInCloud;
class Map_UI_Settings_SoundMusic;
class ScrollView;
class UI_FollowUs;
class WidgetGroup;

// The language carousel: each step loads the next language at once, and every text follows.
class Map_UI_Settings_Language : public Component {
public:
    static constexpr const char* kLanguageNameKey = "LANGUAGE_NAME";

    Ref<Button> LanguageLeft_But, LanguageRight_But;
    Ref<Animator> Language_Anim; // triggers "move_LEFT" and "move_RIGHT"
    // The neighbours slide in with the new name; the middle one takes it when they have arrived.
    Ref<Label> LanguageAnim_CenterText, LanguageAnim_LeftText, LanguageAnim_RightText;
    RefList<WidgetGroup> LanguageAnim_Points; // a dot a language; content gives the first
    Event<> OnChangeLanguage;

    static constexpr float kNameDelay = 0.3f; // seconds from a press to the middle name

    void Init();
    void LeftPress() { Step(-1, "move_LEFT"); }
    void RightPress() { Step(1, "move_RIGHT"); }
    void Start_PressDelayer();
    void SetOtherLanguage_Points();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void Step(int step, const char* trigger);
    Routine ChangeNames();

    int _activeIndex = 0;
    RoutineHandle _chengDelayer_Routine;
};

// The game-services switch. It is not stored: every opening shows it on.
class Map_UI_Settings_PlayServices_Connect : public Component {
public:
    Ref<Button> Services_But;
    Ref<Animator> Services_Anim;

    void Init();
    void Services_Press();
    bool IsConnect() const { return _isConnect; }

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;

    bool _isConnect = true;
};

// The reset of all progress, behind a confirmation.
class Map_UI_Settings_ResetGame : public Component {
public:
    Ref<Node> ResetBut_Container, Confirm_Window;
    Ref<Button> Reset_But, Confirm_Yes_But, Confirm_No_But;

    Map_UI_Settings_ResetGame();
    void Init() { No_Press(); }
    void Reset_Press();
    void Yes_Press();
    void No_Press();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void OnFrame() override;
};

// The player's options. Each is stored, and seen or heard, the moment it changes.
class Map_UI_Settings : public Component {
public:
    Ref<Animator> ShowAnimator;
    Ref<Label> Version_Text;
    Ref<Map_UI_Settings_SoundMusic> SoundMusic;
    Ref<Map_UI_Settings_Language> Languages;
    Ref<Map_UI_Settings_SaveInCloud> Cloud; // the scene's when none is set
    Ref<Map_UI_Settings_Controlls> Controlls;
    Ref<Map_UI_Settings_PlayServices_Connect> ServicesConnect;
    Ref<Map_UI_Settings_Quality> Quality;
    Ref<Map_UI_Settings_ResetGame> ResetGame;
    Ref<UI_FollowUs> followUs;
    Ref<Map_UI_ConcentForm> ConcentForm;
    Ref<Button> PrivacyPolicy_But, TermsOfUse_But, SaveInCloud_But, Achievements_But, Leaderbords_But, FollowUs_But,
        Credits_But, ConcentForm_But;

    void Show();
    void Hide();
    bool IsShown() const;
    void PrivacyPolicy_Press();
    void TermsOfUse_Press();
    void SaveInCloud_Press();
    void Achievements_Press();
    void Leaderbords_Press();
    void FollowUs_Press();
    void Credits_Press();
    void ConcentForm_Press();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    Routine InitParts();

    int _activeControlls = 0;
};

// The credits: the map's world gives way to a scene of their own, and the text scrolls up by itself.
class Map_UI_Credits : public Component {
public:
    Ref<Node> CanvasPart_Obj, CarsWorld_Obj, OtherWorld;
    Ref<ScrollView> ScrollR;
    float Speed = 0.1f; // share of the text per second

    void Show();
    void Hide();

private:
    void OnStart() override;
    Routine Delayer();

    RoutineHandle _delayerRoutine;
};

// The maker's pages, each paying its rubies on the first visit.
class UI_FollowUs : public Panel {
public:
    Ref<ItemButton> itmBtn_YouTube, itmBtn_FaceBook, itmBtn_Instagram;
    Ref<Label> txtReward_ForSubscribeYouTube, txtReward_ForSubscribeFaceBook, txtReward_ForSubscribeInstagram;

    void ShowPanel() override;
    void HidePanel() override;
    void Init();
    void ReInitBtnState();
    void OnSubsribe_YouTube() { Subscribe(0); }
    void OnSubsribe_FaceBook() { Subscribe(1); }
    void OnSubsribe_Instagram() { Subscribe(2); }

private:
    void OnCreate() override { Init(); }
    void Subscribe(int page);

    Game::GameState _prevState = Game::GameState::Map;
    float _timeToReInitBtns = 1.5f;
};

} // namespace gm
