/*
 * Follows the language from the device's setting or the player's stored choice to the texts on
 * labels. Choosing a language can store it, load it or both, and labels that already show a text
 * have to be refilled after a change.
 */
#include "support/game_test.h"

#include "app/launch.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "gameplay/game/localization_manager.h"
#include "gameplay/game/localized_labels.h"

namespace gm {
namespace {

using Languages = SavedGameTest;

TEST_F(Languages, ANewPlayerGetsTheNearestToTheDevicesAndNothingIsStored) {
    // A region without its own texts falls back to the same language elsewhere, de-AT to de-DE,
    // and a language without texts falls back to en-US.
    const std::pair<const char*, const char*> cases[] = {
        {"es-ES", "es-ES"}, {"de-AT", "de-DE"}, {"es", "es-ES"}, {"fr-FR", "en-US"}, {"ma", "en-US"}};
    for (const auto& [device, loaded] : cases) {
        Localization::SetDeviceLanguage(device);
        LocalizationManager::instance().SetDefaultLanguage();
        EXPECT_EQ(LocalizationManager::instance().currentlyLanguageCode(), loaded) << device;
    }
    EXPECT_FALSE(Preferences::HasKey("currentlyLanguageCode"));
}

TEST_F(Languages, ThePlayersChoiceOutlivesARestartAndBeatsTheDevice) {
    LocalizationManager::instance().SaveNextAvailableLanguage("es-ES");
    // An unknown code is logged and leaves the earlier choice in place, which is why Spanish comes
    // back after the restart.
    LocalizationManager::instance().SaveNextAvailableLanguage("it-IT");
    ExpectError("Can't found language:it-IT");

    RestartGame();
    Localization::SetDeviceLanguage("de-DE");
    LaunchGame();
    EXPECT_EQ(Localize("MAP"), "MAPA");

    // With false the next language is stored but not loaded, so the texts stay Spanish although
    // en-US is in the preferences.
    LocalizationManager::instance().SaveNextAvailableLanguage(false);
    EXPECT_EQ(Preferences::GetString("currentlyLanguageCode"), "en-US");
    EXPECT_EQ(Localize("MAP"), "MAPA");
}

TEST_F(Languages, ListedLabelsAreRefilledAndThoseWithoutATextAreLeftAlone) {
    Label& title = Node::Create("title").Add<Label>();
    Label& score = Node::Create("score").Add<Label>();
    score.SetText("12");
    auto& labels = Node::Create("panel").Add<LocalizationObjectReferences>();
    // One pair has no label and another has a key without a text; both must be passed over without
    // disturbing the rest.
    labels.Pairs = {{"GARAGE", nullptr}, {"MAP", title}, {"no such key", score}};
    RunFrames();
    EXPECT_EQ(title.Text(), "MAP");

    LocalizationManager::instance().SaveNextAvailableLanguage(true);
    labels.RefreshLanguageLables();
    EXPECT_EQ(title.Text(), "KARTE");
    EXPECT_EQ(score.Text(), "12");
}

} // namespace
} // namespace gm
