/*
 * Starts the analytics session, then loads the splash scene, either at once or after the consent
 * form.
 */
#include "gameplay/game/pre_splash_controller.h"

#include "engine/storage/preferences.h"
#include "gameplay/game/game.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/services/map_ui_concent_form.h"

namespace gm {

Routine PreSplash_Controller::Run() {
    co_await NextFrame();
    AnalyticsManager::StartSession();

    Log::Info("{} {}", kConsentAnswered, Preferences::GetInt(kConsentAnswered));
    // A reference, so the assignment below writes to the settings. A yes in either place is
    // enough: it is copied first from the settings to the preference, then back from the
    // preference.
    bool& isAnswered = Progress::settings().ShowGDPRads;
    if (isAnswered)
        Preferences::SetInt(kConsentAnswered, 1);
    isAnswered = Preferences::GetInt(kConsentAnswered) != 0;

    if (isAnswered) {
        OnPress();
    } else {
        ConcentForm->node().SetActive(true);
        ConcentForm->Show(Bind(this, &PreSplash_Controller::OnPress));
    }
}

void PreSplash_Controller::OnPress() {
    Game::LoadScene(kSplashScene, false);
}

} // namespace gm
