/*
 * Answers the consent form by its buttons and checks what is stored in the settings and
 * preferences, and what the ads learn of it. The form is built from its template once for each
 * test and shown again for each answer. The answer is saved at the click, but the ads take it over
 * only when AdsWrapper is initialised again.
 */
#include "content/panels/services/service_panels.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "gameplay/game/pre_splash_controller.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/services/ads_wrapper.h"
#include "gameplay/services/map_ui_concent_form.h"
#include "platform/ads.h"
#include "support/game_test.h"

namespace gm {
namespace {

class ConsentForm : public GameTest {
protected:
    ConsentForm()
        : form(Template("consent form", [](Node& root) { BuildConsentForm(root); })
                   .Instantiate()
                   .Get<Map_UI_ConcentForm>()) {
        RunFrames(1);
    }

    Ref<Map_UI_ConcentForm> form;
};

TEST_F(ConsentForm, TheAnswerReachesTheAdsAtTheirNextStart) {
    // Refusal comes first and consent second, so the second pass also shows that a stored answer
    // can be changed.
    for (const bool consents : {false, true}) {
        form->Show();
        (consents ? form->Yes_But : form->No_But)->Click();
        EXPECT_EQ(Progress::settings().GDPRads, consents ? "1" : "0");
        AdsWrapper::Instance().InitWrapper();
        EXPECT_EQ(Ads::HasConsent(), consents);
    }
}

TEST_F(ConsentForm, OnlyTheFirstAnswerMarksTheFormAnswered) {
    int pressed = 0;
    form->Show([&] { ++pressed; });
    EXPECT_TRUE(form->ShowAnimator->GetBool("is_ON"));
    form->No_But->Click();
    EXPECT_EQ(Preferences::GetInt(PreSplash_Controller::kConsentAnswered), 1);
    EXPECT_FALSE(form->ShowAnimator->GetBool("is_ON"));

    // 5 serves as a marker: if the second answer wrote the mark again, it would be 1 afterwards.
    Preferences::SetInt(PreSplash_Controller::kConsentAnswered, 5);
    form->Show(); // as the settings do: nothing runs after the answer
    form->Yes_But->Click();
    EXPECT_EQ(Preferences::GetInt(PreSplash_Controller::kConsentAnswered), 5);
    // Still 1 after two answers, so the callback of the first showing is not run again by the
    // second.
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(Progress::settings().ShowGDPRads);
}

} // namespace
} // namespace gm
