// Every setting of the map's panel shows or sounds at once, and the language changes every text on the screen.

#include "engine/render/screen.h"
#include "engine/sound/sound.h"
#include "engine/text/localization.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widget.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/save/progress_settings.h"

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
    struct Case {
        const char* Widget;
        std::function<bool()> Effect;
    };
    const Case cases[] = {
        {"Low_Quality_But", [] { return Screen::RenderSize().Height < Screen::Native().Height / 1.6f; }},
        {"Hight_Quality_But", [] { return Screen::RenderSize().Height > Screen::Native().Height / 1.2f; }},
        {"Shadow_But", [] { return Quality::Current().Level == 0 && !Progress::settings().ShadowOn; }},
        {"Outline_But", [] { return !Quality::Current().Outlines && !Progress::settings().OutlineOn; }},
        {"Music_But", [] { return Sound::IsBusMuted(Sound::kBusMusic) && !Progress::settings().IsMusic; }},
        {"Sound_But", [] { return Sound::IsBusMuted(Sound::kBusSfx) && !Progress::settings().IsSound; }},
        {"ControllRight_But", [] { return Progress::settings().TypeControll == 2; }},
        {"Services_But", [] { return !ui().Settings->ServicesConnect->IsConnect(); }},
    };
    for (const Case& press : cases) {
        person.Tap(press.Widget);
        RunSeconds(0.4f);
        EXPECT_TRUE(press.Effect()) << press.Widget;
    }
    person.Drag(AlongSlider("Music_Slider", 0.9f), AlongSlider("Music_Slider", 0.1f));
    EXPECT_LT(Sound::BusVolume(Sound::kBusMusic), 0.5f);
    EXPECT_FLOAT_EQ(Progress::settings().musicVolume, Sound::BusVolume(Sound::kBusMusic));
}

TEST_F(MapSettings, TheLanguageChangesEveryTextOnTheScreenAtOnce) {
    OpenSettings();
    map().OnLevelPress(1, 1);
    ui().Settings->Show();
    RunSeconds(0.5f);
    person.Tap("LanguageRight_But");
    RunFrames(2);
    ASSERT_EQ(Localization::LoadedLanguage().languageCode, "de-DE");
    EXPECT_TRUE(person.Sees("EINSTELLUNGEN"));
    EXPECT_TRUE(person.Sees("TÄGLICH"));
    // A key on the screen as it stands, where the language has its own text for it, was left behind.
    for (const std::string& text : VisibleTexts())
        EXPECT_FALSE(Localization::HasKey(text) && Localize(text) != text) << "still in English: " << text;
}

} // namespace
} // namespace gm
