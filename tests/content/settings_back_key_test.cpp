// The windows over the settings, each closed by the back key before the settings beneath, and the cloud's by its cross.

#include "content/meta_playthrough.h"
#include "engine/animation/animator.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/services/cloud_progress.h"
#include "gameplay/services/map_ui_concent_form.h"
#include "gameplay/services/map_ui_settings_save_in_cloud.h"
#include "gameplay/shop/ui_top_pane.h"

namespace gm {
namespace {

using State = Game::GameState;

// Every test starts on the map with the settings already open, so the settings are the bottom
// layer and the windows under test lie over them.
class SettingsBackKey : public MetaWeek {
protected:
    SettingsBackKey() {
        OpenMap();
        Press(UI_TopPane::Instance()->Settings_Btn);
        RunSeconds(1);
    }

    Map_UI_Settings& settings() { return *ui().Settings; }
    Map_UI_Settings_SaveInCloud& cloud() { return *settings().Cloud; }

    // Shows the cloud's window directly, with a progress made on the spot and the present time, so
    // no answer from a cloud service is needed. The animator's flag tells whether the window is
    // open.
    void OpenCloud() {
        cloud().ShowWindow(GameCloudSaveWrapper::CloudProgress(true), Game::timeNow());
        RunSeconds(1);
        ASSERT_TRUE(cloud().animPane->GetBool("is_ON"));
    }

    // The back key closed the window on top and nothing beneath it.
    void ExpectOnlyTheTopClosed(const char* what) {
        EXPECT_TRUE(settings().IsShown()) << what;
        EXPECT_EQ(State(Game::currentState), State::Settings) << what;
    }
};

// Three layers, three back keys: the first turns off only the question's flag, the second the
// cloud window's, and the third hides the settings and moves the state from Settings to Map. After
// each of the first two the settings must still be shown, which fails if one key press reaches two
// layers.
TEST_F(SettingsBackKey, ClosesTheCloudsQuestionThenItsWindowThenTheSettings) {
    OpenCloud();
    Press(cloud().btnRecoverSave);
    RunSeconds(1);
    ASSERT_TRUE(cloud().animPaneConfirm->GetBool("is_ON"));

    person.Back();
    EXPECT_FALSE(cloud().animPaneConfirm->GetBool("is_ON"));
    EXPECT_TRUE(cloud().animPane->GetBool("is_ON")) << "the question first";
    ExpectOnlyTheTopClosed("the question");

    person.Back();
    EXPECT_FALSE(cloud().animPane->GetBool("is_ON"));
    ExpectOnlyTheTopClosed("the cloud's window");

    person.Back();
    EXPECT_FALSE(settings().IsShown());
    EXPECT_EQ(State(Game::currentState), State::Map);
    EXPECT_FALSE(ui().PanelExit->IsShown()) << "the quit question waits for a back key of its own";
}

TEST_F(SettingsBackKey, TheCloudsCrossClosesItAlone) {
    OpenCloud();
    Press(cloud().btnClose);
    RunSeconds(0.5f);
    EXPECT_FALSE(cloud().animPane->GetBool("is_ON"));
    ExpectOnlyTheTopClosed("the cross");
}

// The reset's question is a node switched on and off, so its own active flag is read, while the
// consent has an animator like the cloud's window. The consent is opened from the same settings,
// which works only if the first back key left them standing.
TEST_F(SettingsBackKey, SaysNoToTheResetAndClosesTheConsent) {
    Press(settings().ResetGame->Reset_But);
    RunSeconds(0.5f);
    person.Back();
    EXPECT_FALSE(settings().ResetGame->Confirm_Window->IsActiveSelf());
    ExpectOnlyTheTopClosed("the reset's question");

    Press(settings().ConcentForm_But);
    RunSeconds(1);
    // Checked before the back key, since a consent that never opened would also read as closed
    // afterwards.
    ASSERT_TRUE(settings().ConcentForm->ShowAnimator->GetBool("is_ON"));
    person.Back();
    EXPECT_FALSE(settings().ConcentForm->ShowAnimator->GetBool("is_ON"));
    ExpectOnlyTheTopClosed("the consent");
}

} // namespace
} // namespace gm
