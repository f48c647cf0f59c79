// Faults the map had: keys taken twice, a replay pair that outlived its level, a closed briefing that a new language
// brought back to life, badges that forgot their look while the planet was away, a pitch that escaped its band and a
// control scheme with no page.

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/map/briefing/map_ui_brieffing_locked_panel.h"
#include "gameplay/map/briefing/map_ui_brieffing_parts.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/ui_stages_stars_progress.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/save/progress_settings.h"
#include "gameplay/shop/map_ui_unclock_level_offer.h"
#include "gameplay/shop/ui_top_pane.h"

namespace gm {
namespace {

class MapFaults : public MapTest {};

// 1-8 asks a silver key, and 1-7 has yet to be won: paying leaves it locked.
TEST_F(MapFaults, KeysArePaidOnceWhileTheLevelStaysLockedForAnotherReason) {
    for (int level = 1; level <= 6; ++level)
        Win(1, level);
    Progress::game().SilverKeys = 3;
    const LevelsConfig::LevelClass& config = *LevelsConfig::Instance().GetLevelInfo(1, 8);
    ASSERT_GT(config.SilverKeyToUnlockLevel, 0);
    OpenMap();
    map().OnLevelPress(1, 8);
    RunSeconds(0.5f);

    person.Tap("Keys_Use");
    EXPECT_EQ(Progress::game().SilverKeys, 3 - config.SilverKeyToUnlockLevel);
    EXPECT_TRUE(record(1, 8).IsUnlockedByKey);
    EXPECT_FALSE(Progress::levels().IsUnlockedLevel(1, 8));
    RunSeconds(0.2f);
    EXPECT_FALSE(person.CanPress("Keys_Use"));
    EXPECT_TRUE(ui().Brieffing->LockedPanel->Keys_Animator->GetBool("is_COMPLETE"));

    ui().Brieffing->LockedPanel->Keys_Use_Press();
    map().OnLevelPress(1, 8);
    ui().Brieffing->LockedPanel->Keys_Use_Press();
    EXPECT_EQ(Progress::game().SilverKeys, 3 - config.SilverKeyToUnlockLevel);
}

TEST_F(MapFaults, TheReplayPairBelongsToTheLevelItWasOfferedFor) {
    Win(1, 1);
    record(1, 1).isShowedPanelNextLevel = false;
    Progress::game().Stars = 10;
    OpenMap();
    Map_UI_Brieffing_ButsNextLevel& pair = *ui().Brieffing->butsNextLevelSys;

    map().OnLevelPress(1, 1);
    EXPECT_TRUE(pair.IsShown());
    map().OnLevelPress(1, 2);
    EXPECT_FALSE(pair.IsShown()) << "another level shown";

    Win(1, 2); // so that it offers the pair too
    record(1, 2).isShowedPanelNextLevel = false;
    map().OnLevelPress(1, 2);
    ASSERT_TRUE(pair.IsShown());
    ui().Brieffing->Hide();
    EXPECT_FALSE(pair.IsShown()) << "the briefing hid";

    map().OnLevelPress(1, 1);
    EXPECT_FALSE(pair.IsShown()) << "offered once for each level";
}

// Each press on another level plays the briefing's quick out-and-in; a third press during it wins, as it does for the
// play button.
TEST_F(MapFaults, TheBriefingShowsTheLastLevelPressedWhateverTheHaste) {
    Win(1, 1);
    Win(1, 2);
    OpenMap();
    map().OnLevelPress(1, 1);
    RunSeconds(1);
    map().OnLevelPress(1, 2);
    RunSeconds(0.1f);
    map().OnLevelPress(1, 3);
    RunSeconds(0.5f);
    EXPECT_EQ(ui().Brieffing->Caption_Text->Text(), "LEVEL A3");
    EXPECT_TRUE(ui().Brieffing->IsShowed());
}

// 1-9 waits behind a road block, whose repair the shop offers beside its briefing.
TEST_F(MapFaults, ANewLanguageLeavesAClosedBriefingsOfferClosed) {
    OpenMap();
    map().OnLevelPress(1, 9);
    RunSeconds(0.5f);
    ASSERT_TRUE(ui().specOfferUnlockLevel->IsShown());
    ui().Brieffing->Hide();
    RunSeconds(0.5f);
    person.Tap("Settings_Btn");
    RunSeconds(0.5f);
    person.Tap("LanguageRight_But");
    RunSeconds(0.5f);
    EXPECT_FALSE(ui().specOfferUnlockLevel->IsShown());
    EXPECT_FALSE(UI_TopPane::Instance()->Resources_Obj->IsActiveSelf());
    person.Back();
    RunSeconds(0.5f);
    map().OnLevelPress(1, 9);
    RunSeconds(0.5f);
    EXPECT_TRUE(ui().specOfferUnlockLevel->IsShown()) << "the briefing still offers it when it opens again";
}

// The cinema's films and the credits take the planet away for a while.
TEST_F(MapFaults, BadgesKeepTheirLookWhileThePlanetIsAway) {
    Win(1, 1);
    Progress::levels().LastLoad_Level = 2;
    OpenMap();
    const Map_Level_Item& won = *planet().GetLevel_ItemByPackAndLevel(1, 1);
    const Map_Level_Item& next = *planet().GetLevel_ItemByPackAndLevel(1, 2);
    ASSERT_EQ(won.ButtonAnimator->GetInt("look"), static_cast<int>(Map_Level_Item::Look::Complete));
    const auto lit = [&won] {
        return std::ranges::count_if(won.StagesStars->StarsAnimators,
                                     [](const Ref<Animator>& star) { return star->GetBool("is_ON"); });
    };
    const auto stars = lit();
    ASSERT_GT(stars, 0);
    map().SwitchToCinema();
    RunFrames(3);
    map().SwitchToPlanet();
    RunFrames(3);
    EXPECT_EQ(won.ButtonAnimator->GetInt("look"), static_cast<int>(Map_Level_Item::Look::Complete));
    EXPECT_EQ(lit(), stars);
    EXPECT_EQ(next.ButtonAnimator->GetInt("look"), static_cast<int>(Map_Level_Item::Look::Open));
}

TEST_F(MapFaults, NoStepLeavesThePitchBand) {
    OpenMap();
    MapCameraRotator& rig = *planet().mapCameraRotator;
    // Steps in degrees of pitch: fast flicks across each end, and a slow walk to it.
    const std::vector<float> steps = {200, -200, 95, -95, 30, 30, 30, -30, -30, -30, -30, 170, -170};
    for (const float step : steps) {
        rig.RotateByDir({3, step});
        const float pitch = rig.node().Rotation().EulerAngles().x;
        EXPECT_GE(pitch, MapCameraRotator::kLowestPitch - 0.01f) << "after a step of " << step;
        EXPECT_LE(pitch, rig.clamp_X + 0.01f) << "after a step of " << step;
    }
}

TEST_F(MapFaults, ASavedControlSchemeWithoutAPageGivesTheStandardButtons) {
    OpenMap();
    for (const auto& [saved, shown] : std::vector<std::pair<int, int>>{{7, 1}, {-1, 1}, {3, 1}, {2, 2}, {0, 0}}) {
        Progress::settings().TypeControll = saved;
        ui().Settings->Show();
        RunFrames(3);
        EXPECT_EQ(Progress::settings().TypeControll, shown) << "saved " << saved;
        ui().Settings->Hide();
        RunFrames(1);
    }
}

} // namespace
} // namespace gm
