/*
 * Runs a pause panel with two buttons. Showing it fills in the takings and the level's short name,
 * and each press calls the owner's callback. Resuming also starts the closing routine, while
 * retreating leaves the panel as it is.
 */
#include "gameplay/hud/hud_pause.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/hud/hud_anim.h"
#include "gameplay/hud/hud_set_resources.h"
#include "gameplay/hud/loaded_level.h"
#include "gameplay/hud/panel_closing.h"

namespace gm {

void HUD_Pause::OnEnable() {
    Panel->SetActive(false);
    _presses.Listen(this, {{ResumeBut, &HUD_Pause::ResumePress}, {RetreateBut, &HUD_Pause::RetreatePress}});
}

void HUD_Pause::Show() {
    // A close begun by the last resume would otherwise run on under the reopened panel.
    StopRoutine(_closing);
    Panel->SetActive(true);
    ShowAnimator->SetBool(hud_anim::kIsOn, true);
    Resources->SetResources();
    Resources->SetBonuses();
    LevelNum->SetText(LoadedLevel::ShortName());
}

void HUD_Pause::ResumePress() {
    if (OnResume)
        OnResume();
    _closing = StartRoutine(ClosePanel(ShowAnimator, Panel));
}

void HUD_Pause::RetreatePress() {
    if (OnRetreate)
        OnRetreate();
}

} // namespace gm
