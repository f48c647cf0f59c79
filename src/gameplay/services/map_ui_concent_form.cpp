/*
 * Shows the consent form, records the answer and closes again. Show stores the caller's action and
 * opens the form; the yes and no buttons both end in Answer, which writes the setting, reports it,
 * runs the action and closes. Hide takes the same way out without writing anything.
 */
#include "gameplay/services/map_ui_concent_form.h"

#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/game/common_anim.h"
#include "gameplay/game/game.h"
#include "gameplay/game/pre_splash_controller.h"
#include "gameplay/game/widgets/back_key.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/services/analytics_manager.h"
#include "platform/browser.h"

namespace gm {

void Map_UI_ConcentForm::Show(Action<> onPress) {
    OnPress = std::move(onPress);
    ShowAnimator->SetBool(anim::kIsOn, true);
    Text4->SetKey(kLearnMoreKey);
}

Map_UI_ConcentForm::Map_UI_ConcentForm() {
    SetOrder(kBackKeyFirstOrder);
}

// Opened from the settings, the back key closes the form over them without an answer. The first start's form waits
// for one.
void Map_UI_ConcentForm::OnFrame() {
    // TakeBackKey comes last so that the key is taken only when the form is open over the
    // settings; otherwise it is left for others.
    if (Game::currentState == Game::GameState::Settings && ShowAnimator->GetBool(anim::kIsOn) && TakeBackKey())
        Hide();
}

void Map_UI_ConcentForm::OnEnable() {
    _presses.Listen(this, {{Yes_But, &Map_UI_ConcentForm::Yes_Press},
                           {No_But, &Map_UI_ConcentForm::No_Press},
                           {Link_But, &Map_UI_ConcentForm::Link}});
}

void Map_UI_ConcentForm::Yes_Press() {
    Log::Info("Yes_Press!");
    Answer(true);
}

void Map_UI_ConcentForm::No_Press() {
    Log::Info("no_Press!");
    Answer(false);
}

void Map_UI_ConcentForm::Answer(bool consents) {
    Progress::Settings& settings = Progress::settings();
    // Set before OnPress runs, so the action can already read the new answer.
    settings.GDPRads = consents ? "1" : "0";
    Log::Info("posle Progress.game.GDPRads ====> {}", settings.GDPRads);
    AnalyticsManager::LogEvent(EventCategoty::gdpr, EventAction::gdpr, consents ? "yes" : "no");
    // Only the first answer sets these two marks. A later change from the settings updates GDPRads
    // alone.
    if (!settings.ShowGDPRads) {
        settings.ShowGDPRads = true;
        Preferences::SetInt(PreSplash_Controller::kConsentAnswered, 1);
    }
    if (OnPress)
        OnPress();
    ShowAnimator->SetBool(anim::kIsOn, false);
}

// The caller's action runs here too, so it must not take its being called as proof of an answer.
void Map_UI_ConcentForm::Hide() {
    if (OnPress)
        OnPress();
    ShowAnimator->SetBool(anim::kIsOn, false);
}

void Map_UI_ConcentForm::Link() {
    Browser::OpenUrl(URL);
}

} // namespace gm
