/*
 * Photographs the consent form, the cloud save window, a set of cards and the toasts, one by one
 * over a single backdrop. ShowAll prepares the game and the language and then calls the other
 * functions in turn; each of them instantiates its panel, has it photographed and destroys it
 * before the next is made. Two exhibits share that run and differ in folder, language and screen
 * size.
 */
#include "content/panels/services/service_panels.h"
#include "content/kit/ui/kit.h"
#include "engine/scene/find.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/save/progress_records.h"
#include "gameplay/services/cloud_progress.h"
#include "gameplay/services/game_center.h"
#include "gameplay/services/map_ui_concent_form.h"
#include "gameplay/services/map_ui_settings_save_in_cloud.h"
#include "lab/gallery/exhibit.h"
#include "platform/cards.h"
#include "platform/toast.h"

// The panels of the outside services, over a stand-in for the screen that calls them.
namespace gm::lab {
namespace {

void Photograph(Studio& studio, std::string_view folder, std::string_view name, float seconds = 1.2f) {
    studio.Photograph(fmt::format("{}/{}", folder, name), seconds);
}

void ShowConsent(Studio& studio, std::string_view folder) {
    Node& form = Template("consent", [](Node& root) { BuildConsentForm(root); }).Instantiate();
    form.Get<Map_UI_ConcentForm>()->Show();
    Photograph(studio, folder, "consent");
    // A link the device cannot open leaves its note under the card.
    Toast::Show(Localize("This page cannot be opened here."));
    Photograph(studio, folder, "consent_toast", 0.6f);
    // The toast is a node of its own, not a child of the form, so destroying the form would leave
    // it in the next picture. It may also have gone by itself, hence the check.
    if (const Ref<Node> note = FindNode("UI_Toast"))
        note->DestroyNow();
    form.DestroyNow();
}

void ShowCloud(Studio& studio, std::string_view folder) {
    Node& panel = Templates::Load(Map_UI_Settings_SaveInCloud::kTemplatePath).Instantiate();
    // Made-up progress with a fixed date, so the window reads the same on every run and owes
    // nothing to a real save.
    GameCloudSaveWrapper::CloudProgress copy(true);
    copy.game->Currency = 12450;
    copy.game->Stars = 63;
    copy.game->Alloy = 1240;
    copy.game->Energycell = 96;
    panel.Get<Map_UI_Settings_SaveInCloud>()->ShowWindow(copy, DateTime::From({2026, 12, 24, 18, 30}));
    Photograph(studio, folder, "cloud");
    // Pressing the button itself takes the path a player takes to the confirmation, which is
    // photographed next; the window has to be shown first.
    panel.Get<Map_UI_Settings_SaveInCloud>()->btnRecoverSave->Click();
    Photograph(studio, folder, "cloud_confirm");
    panel.DestroyNow();
}

// Serves any template that needs no more than instantiating. A card with a HouseAdCard must also
// be run; for the rest Get gives an empty Ref and the step is skipped.
void ShowCard(Studio& studio, std::string_view folder, const char* path, std::string_view name) {
    Node& card = Templates::Load(path).Instantiate();
    if (const Ref<HouseAdCard> ad = card.Get<HouseAdCard>())
        ad->Run(5, nullptr);
    Photograph(studio, folder, name);
    card.DestroyNow();
}

// The language is loaded before the backdrop and the panels are made, so their texts come out in
// it.
void ShowAll(Studio& studio, std::string_view folder, std::string_view language) {
    Splash_Controller::InitGame();
    // A player of that language, whose device writes its dates too.
    Localization::SetDeviceLanguage(std::string(language));
    Localization::LoadLanguage(language);
    Node& scenery = PanelBackdrop();
    ShowConsent(studio, folder);
    ShowCloud(studio, folder);
    ShowCard(studio, folder, "Panels/UI_noVideo", "no_video");
    ShowCard(studio, folder, cards::kRateUs, "rate_us");
    ShowCard(studio, folder, cards::kHouseAd, "house_ad");
    ShowCard(studio, folder, cards::kCrossPromo, "cross_promo");
    // Progress is reported before the achievements and leaderboards cards are made, so that they
    // have something to show.
    GameCenter::Init();
    GameCenter::OnBuyGadget(7);
    GameCenter::OnKillBoss_1();
    GameCenter::SubmitScore_EnemiesKilled(318);
    GameCenter::SubmitScore_ResourcesCollected(5120);
    GameCenter::SubmitScore_RubiesCollected(2450);
    // An achievement reported above may have raised a toast, which would lie over the next two
    // cards.
    if (const Ref<Node> unlocked = FindNode("UI_Toast"))
        unlocked->DestroyNow();
    ShowCard(studio, folder, cards::kAchievements, "achievements");
    ShowCard(studio, folder, cards::kLeaderboards, "leaderboards");
    // Raised by hand with a set text, so this picture does not depend on which achievement the
    // calls above unlock.
    Toast::Show(Localize("Achievement unlocked") + ": " + Localize("Senior Engineer"));
    Photograph(studio, folder, "toast", 0.6f);
    scenery.DestroyNow();
}

// PlayersLanguage is asked inside the lambda, when the exhibit runs, and not while the constants
// are being set up.
const Registered<Exhibit> kPanels("services/panels",
                                  {[](Studio& studio) { ShowAll(studio, "services", PlayersLanguage()); }});
// At 1024 by 768 the screen is 4:3, as the folder says. The separate folder keeps these pictures
// from replacing those of the other exhibit, which have the same names.
const Registered<Exhibit> kGerman("services/narrow_german",
                                  {[](Studio& studio) { ShowAll(studio, "services/de_4x3", "de-DE"); }, 1024, 768});

} // namespace
} // namespace gm::lab
