// Every setting of the map's panel shows or sounds at once, and the language changes every text on the screen.

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/sound/sound.h"
#include "engine/text/localization.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "gameplay/game/localized_labels.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/settings/abstract_setting.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/services/game_cloud_save_wrapper.h"
#include "gameplay/services/map_ui_concent_form.h"
#include "gameplay/services/map_ui_settings_save_in_cloud.h"
#include "gameplay/shop/ui_top_pane.h"
#include "platform/browser.h"
#include "platform/game_services.h"
#include "platform/service_settings.h"
#include "support/setting_effects.h"

namespace gm {
namespace {

class MapSettings : public MapTest {
protected:
    void OpenSettings() {
        OpenMap();
        person.Tap("Settings_Btn");
        RunSeconds(0.5f);
    }

    // A point `share` of the way along a slider, from its left end.
    static Vec2 AlongSlider(const char* name, float share) {
        const Rect rect = ui().node().FindDescendant(name)->Get<Widget>()->ScreenRect();
        return {Lerp(rect.Min.x, rect.Max.x, share), (rect.Min.y + rect.Max.y) / 2};
    }
};

TEST_F(MapSettings, EachPressTakesEffectAtOnce) {
    OpenSettings();
    std::vector<SettingEffect> cases = SharedSettingEffects();
    cases.push_back({"ControllRight_But", [] { return Progress::settings().TypeControll == 2; }});
    cases.push_back({"Services_But", [] { return !ui().Settings->ServicesConnect->IsConnect(); }});
    for (const SettingEffect& press : cases) {
        person.Tap(press.Widget);
        RunSeconds(0.4f);
        EXPECT_TRUE(press.Effect()) << press.Widget;
    }
    person.Drag(AlongSlider("Music_Slider", 0.9f), AlongSlider("Music_Slider", 0.1f));
    EXPECT_LT(Sound::BusVolume(Sound::kBusMusic), 0.5f);
    EXPECT_FLOAT_EQ(Progress::settings().musicVolume, Sound::BusVolume(Sound::kBusMusic));
}

// The sun of the scene holds its shadows as the switch goes off and on; whether they are drawn is the quality's.
TEST_F(MapSettings, TheSunKeepsHardShadowsThroughTheSwitch) {
    OpenSettings();
    const RefList<DirectionLightController> suns = FindComponents<DirectionLightController>();
    ASSERT_EQ(suns.size(), 1u);
    const Ref<Light> light = suns.front()->_light;
    ASSERT_TRUE(light) << "it takes the light beside it";
    for (const bool shadowsOn : {false, true}) {
        person.Tap("Shadow_But");
        RunSeconds(0.4f);
        EXPECT_EQ(Quality::Current().Level, shadowsOn ? 1 : 0);
        EXPECT_EQ(light->Shadows, LightShadows::Hard);
    }
}

TEST_F(MapSettings, TheLanguageChangesEveryTextOnTheScreenAtOnce) {
    OpenSettings();
    map().OnLevelPress(1, 1);
    ui().Settings->Show();
    // A list of plain labels, whose texts were set as they stand, is filled again in the new language.
    Node& plain = ui().node().AddChild("plain_labels");
    auto& list = plain.Add<LocalizationObjectReferences>();
    list.Pairs.push_back({"SETTINGS", plain.Add<Label>()});
    RunSeconds(0.5f);
    ASSERT_EQ(list.Pairs[0].UITextReference->Text(), "SETTINGS");
    person.Tap("LanguageRight_But");
    RunFrames(2);
    ASSERT_EQ(Localization::LoadedLanguage().languageCode, "de-DE");
    EXPECT_EQ(list.Pairs[0].UITextReference->Text(), "EINSTELLUNGEN");
    // A dot a language, and the lit one moves with the choice.
    const RefList<WidgetGroup>& dots = ui().Settings->Languages->LanguageAnim_Points;
    ASSERT_EQ(dots.size(), Localization::SupportedLanguages().size());
    EXPECT_EQ(dots[0]->Alpha, 0.5f);
    EXPECT_EQ(dots[1]->Alpha, 1);
    EXPECT_TRUE(person.Sees("EINSTELLUNGEN"));
    EXPECT_TRUE(person.Sees("TÄGLICH"));
    // A key on the screen as it stands, where the language has its own text for it, was left behind.
    for (const std::string& text : VisibleTexts())
        EXPECT_FALSE(Localization::HasKey(text) && Localize(text) != text) << "still in English: " << text;
}

// A neighbour brings the new name in at once; the middle takes it when the slide is over, also after quick presses.
TEST_F(MapSettings, TheLanguageNameSlidesInFromTheSideOfThePress) {
    OpenSettings();
    const Map_UI_Settings_Language& carousel = *ui().Settings->Languages;
    const auto names = [&] {
        return std::array{carousel.LanguageAnim_LeftText->Text(), carousel.LanguageAnim_CenterText->Text(),
                          carousel.LanguageAnim_RightText->Text()};
    };
    ASSERT_EQ(carousel.LanguageAnim_CenterText->Text(), "ENGLISH");
    person.Tap("LanguageLeft_But"); // the first wraps round to the last
    RunFrames(2);
    EXPECT_EQ(names(), (std::array<std::string, 3>{"ESPAÑOL", "ENGLISH", "ESPAÑOL"}));
    EXPECT_GT(carousel.LanguageAnim_CenterText->node().Parent()->LocalPosition().x, 0) << "slides to the right";
    person.Tap("LanguageRight_But");
    // Past the first press's delay, short of the second's.
    RunSeconds(Map_UI_Settings_Language::kNameDelay - 0.02f);
    EXPECT_EQ(carousel.LanguageAnim_CenterText->Text(), "ENGLISH") << "the first press's change was cut short";
    RunSeconds(0.1f);
    EXPECT_EQ(names(), (std::array<std::string, 3>{"ENGLISH", "ENGLISH", "ENGLISH"}));
    RunSeconds(0.3f);
    EXPECT_EQ(carousel.LanguageAnim_CenterText->node().Parent()->LocalPosition().x, 0);
    EXPECT_EQ(Localization::LoadedLanguage().languageCode, "en-US");
}

// The links of the panel: the pages the settings file names, and the services' own screens.
class MapSettingsLinks : public MapSettings {
protected:
    MapSettingsLinks() {
        ServiceSettings settings;
        settings.SavedGamesFolder = cloud.Path();
        settings.Pages = {{"privacy", "https://grindmaw.example/privacy"},
                          {"terms", "https://grindmaw.example/terms"},
                          {"youtube", "https://grindmaw.example/youtube"}};
        ServiceSettings::Use(settings);
    }

    TemporaryFolder cloud;
};

TEST_F(MapSettingsLinks, EachLinkOpensWhatItNames) {
    GameServices::Authenticate(nullptr);
    RunFrames(2);
    Progress::game().Currency = 777;
    GameCloudSaveWrapper::instance().SaveGameSave();
    RunFrames(3);
    OpenSettings();
    Progress::game().Currency = 5;

    person.Tap("PRIVACY POLICY");
    EXPECT_EQ(Browser::LastOpened(), "https://grindmaw.example/privacy");
    person.Tap("TERMS OF USE");
    EXPECT_EQ(Browser::LastOpened(), "https://grindmaw.example/terms");

    person.Tap("CLOUD SAVE");
    const Map_UI_Settings_SaveInCloud& panel = *ui().Settings->Cloud;
    ASSERT_TRUE(RunUntil([&] { return panel.animPane->GetBool("is_ON"); }));
    EXPECT_EQ(panel.progressCloud.txtCountRuby->Text(), "x777");
    EXPECT_EQ(panel.progressDevice.txtCountRuby->Text(), "x5");
    person.Tap("KEEP THIS DEVICE");
    RunSeconds(0.5f);

    person.Tap("CONSENT");
    EXPECT_TRUE(ui().Settings->ConcentForm->ShowAnimator->GetBool("is_ON"));
    person.Tap("YES");
    RunSeconds(0.5f);

    person.Tap("FOLLOW US");
    const int rubies = Progress::game().Currency;
    person.Tap("YOUTUBE");
    EXPECT_EQ(Browser::LastOpened(), "https://grindmaw.example/youtube");
    EXPECT_EQ(Progress::game().Currency, rubies + GameConstants::instance().reward_ForSubscribeYouTube);
    EXPECT_TRUE(UI_TopPane::Instance()->Resources_Obj->IsActive()) << "the rubies count up in sight";
    person.Back();
    RunSeconds(0.5f);

    person.Tap("ACHIEVEMENTS");
    RunFrames(2);
    EXPECT_TRUE(person.Sees("Engineer"));
}

// The credits rest at the top for 2 s, then scroll a tenth of the text a second: each frame moves by its own time,
// from the first frame after the rest, and the text reaches the bottom 10 s later.
TEST_F(MapSettings, TheCreditsRestThenScrollToTheBottomInTenSeconds) {
    OpenSettings();
    Map_UI_Credits& credits = *ui().Credits;
    credits.Show();
    const auto framesWhile = [&](auto still) {
        int frames = 0;
        for (; still(credits.ScrollR->VerticalPosition()) && frames < 1000; ++frames)
            RunFrames(1);
        return frames;
    };
    EXPECT_EQ(framesWhile([](float position) { return position >= 1; }), 2 * Time::kFramesPerSecond);
    EXPECT_FLOAT_EQ(credits.ScrollR->VerticalPosition(), 1 - Time::kFrameLength * credits.Speed);
    EXPECT_NEAR(framesWhile([](float position) { return position > 0; }), 10 * Time::kFramesPerSecond, 1)
        << "ten seconds, give or take a frame of rounding";
}

} // namespace
} // namespace gm
