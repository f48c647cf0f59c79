/*
 * Pauses the level. Showing the panel lowers the shared play flag, refreshes the takings and the
 * settings, and notes the control type; hiding it raises the flag, sets the controls up again and
 * starts the closing routine. A resume calls the owner first and then hides the panel, while a
 * retreat only calls the owner.
 */
#include "gameplay/hud/hud_pause_v2.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/hud/controls/control_type.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_set_resources.h"
#include "gameplay/hud/loaded_level.h"
#include "gameplay/hud/panel_closing.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/map/settings/map_ui_settings_controlls.h"
#include "gameplay/map/settings/map_ui_settings_quality.h"
#include "gameplay/map/settings/map_ui_settings_sound_music.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {

void HUD_Pause_v2::OnEnable() {
    ShowAnimator->node().SetActive(false);
    _presses.Listen(this, {{ResumeBut, &HUD_Pause_v2::ResumePress}, {RetreateBut, &HUD_Pause_v2::RetreatePress}});
}

void HUD_Pause_v2::Init(Action<> onResume, Action<> onRetreate) {
    OnResume = std::move(onResume);
    OnRetreate = std::move(onRetreate);
    SoundMusic->Init();
    Controlls->Init();
    Quality->Init();
}

void HUD_Pause_v2::Show() {
    Level_Controller::IsGamePlay = false;
    // Pausing again soon after a resume can find the last close still running, and it must not go
    // on under the open panel.
    StopRoutine(_closing);
    ShowAnimator->node().SetActive(true);
    ShowAnimator->SetBool(hud_anim::kIsOn, true);

    Resources->SetResources();
    Resources->SetBonuses();
    LevelNum->SetText(LoadedLevel::Caption());
    if (LoadedLevel::IsTutorial())
        Controlls->node().SetActive(false);
    else
        Controlls->Init();
    SoundMusic->Init();
    Quality->Init();

    const bool isInTutorial = !tutorial::IsOver();
    // Both conditions are needed: a tutorial level has no retreat even when it is played after the
    // tutorial is over, and no level has one before that.
    RetreateBut->node().SetActive(!isInTutorial && !Level_Controller::Instance()->isTutorialLevel);
    // Kept for Hide, which compares against it after the settings on this panel may have changed
    // the type.
    _activeControlls = Progress::settings().TypeControll;
}

void HUD_Pause_v2::Hide() {
    Level_Controller::IsGamePlay = true;
    ControlType::LogIfChanged(_activeControlls);
    // Done at each close, whether or not the control type has changed.
    Level_Controller::PlayPanel()->ReInitControlls(Level_Controller::Instance()->Player);
    _closing = StartRoutine(ClosePanel(ShowAnimator, ShowAnimator->node()));
}

void HUD_Pause_v2::ResumePress() {
    if (OnResume)
        OnResume();
    Hide();
}

void HUD_Pause_v2::ResumeKeyPress() {
    // With no button, or one that cannot act just now, the key still resumes by calling the
    // handler directly.
    if (ResumeBut && ResumeBut->IsLive() && ResumeBut->CanAct())
        ResumeBut->Click();
    else
        ResumePress();
}

void HUD_Pause_v2::RetreatePress() {
    if (OnRetreate)
        OnRetreate();
}

} // namespace gm
