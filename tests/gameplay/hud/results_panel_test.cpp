#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/sound/sound.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/game/game.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_current_car_icon.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_missions.h"
#include "gameplay/hud/hud_unboxing.h"
#include "gameplay/hud/loaded_level.h"
#include "gameplay/hud/result_unboxing_panel.h"
#include "gameplay/hud/results/hud_results.h"
#include "gameplay/hud/results/hud_set_resources_result.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"
#include "lab/driver/player_kit.h"
#include "support/level_test.h"

namespace gm {
namespace {

constexpr int kPickedUp = 40;

class ResultsPanelTest : public LevelTest {
protected:
    void SetUp() override {
        Scenes::Register(Game::GetSceneName(Game::Scenes::Map), [](Node&) {});
    }

    HUD_Results& ShowResults(bool isVip = false, int stagesWon = 0) {
        Progress::game().VIP_Active = isVip;
        StartLevel();
        level().Currency = kPickedUp;
        bool starGiven = false;
        for (int stage = 0; stage < stagesWon; ++stage)
            starGiven = Progress::levels().CurentLevelComplete();
        _before = Progress::game().Currency;
        level().HUD->Result(true, 0.1f, starGiven);
        HUD_Results& results = *level().HUD->Results;
        if (!RunUntil([&results] { return results.ShowAnimator->node().IsActive(); }))
            throw std::runtime_error("the results did not show");
        return results;
    }

    static bool IsTakeIn(const HUD_Results& results) { return results.Take_Animator->GetBool("is_ON"); }

    // "-" for a stage's empty star, "*" for a filled one.
    static std::string Stars(const HUD_Results& results) {
        std::string shown;
        for (const Ref<Animator>& star : results.StageStars) {
            if (star->node().IsActive())
                shown += star->GetBool("is_ON") ? '*' : '-';
        }
        return shown;
    }

    int _before = 0; // the purse before the results paid anything
};

// Leaving before the count is over would skip what the count still does, such as ending the first level's tutorial.
// The results bank the plain reward as they show; no press pays it again.
TEST_F(ResultsPanelTest, TheRewardCanBeTakenOnlyOnceItsButtonIsIn) {
    HUD_Results& results = ShowResults();
    const int banked = Progress::game().Currency - _before;
    EXPECT_GT(banked, kPickedUp);
    results.TakeReward_Press();
    RunSeconds(1.5f);
    EXPECT_TRUE(Level_Controller::Instance()) << "the level was left before the count was over";

    ASSERT_TRUE(RunUntil([&results] { return IsTakeIn(results); }));
    results.TakeReward_Press();
    results.TakeReward_Press();
    results.Restart_Press();
    EXPECT_EQ(Progress::game().Currency - _before, banked);
    EXPECT_TRUE(RunUntil([] { return !Level_Controller::Instance(); }, 5)) << "the take did not leave the level";
}

TEST_F(ResultsPanelTest, TheRubyTileCuesItsRecountWithinASecond) {
    HUD_Results& results = ShowResults();
    ASSERT_TRUE(RunUntil([&results] { return IsTakeIn(results); }));
    bool cued = false;
    results.Resources->RacalculateRuby([&cued] { cued = true; });
    int frames = 0;
    while (!cued && frames < 600) {
        RunFrames();
        ++frames;
    }
    EXPECT_TRUE(cued);
    EXPECT_LE(frames / 60.f, 1.1f);
}

// A VIP's multiplied reward is taken by itself a while after the press: the count must be over by then.
TEST_F(ResultsPanelTest, AVipSeesTheWholeMultipliedRewardBeforeItIsTaken) {
    HUD_Results& results = ShowResults(true);
    ASSERT_TRUE(RunUntil([&results] { return results.MultiplierRewardVIP_But->node().IsActive(); }));
    const int before = Progress::game().Currency;
    const Ref<Label> shown = results.Resources->Ruby_Text;
    results.MultiplierReward_VIP_Press();

    std::string lastShown;
    ASSERT_TRUE(RunUntil([&] {
        lastShown = shown->Text();
        return Progress::game().Currency != before;
    }));
    EXPECT_EQ(lastShown, ToText(Progress::game().Currency - _before));
}

// The video button says how many rubies it gives, and a watched video gives just that.
TEST_F(ResultsPanelTest, TheVideoButtonOffersTheRubiesItGives) {
    HUD_Results& results = ShowResults();
    ASSERT_TRUE(RunUntil([&results] { return results.MultiplierReward_But->node().IsActive(); }));
    const std::string offered = results.MultiplierReward_Sum->Text();
    EXPECT_NE(offered, "0");
    results.TakeVideoReward(true);
    ASSERT_TRUE(RunUntil([&results] { return IsTakeIn(results); }));
    results.TakeReward_Press();
    EXPECT_EQ(ToText(Progress::game().Currency - _before), offered);
}

// The glow draws the eye to the multiplier button; the tutorial's win offers none, and a glow round nothing is a stray
// blot beside the take button.
TEST_F(ResultsPanelTest, TheMultiplierGlowStandsOnlyRoundItsButton) {
    for (const bool isTutorial : {false, true}) {
        StartLevel();
        if (isTutorial) {
            Progress::levels().LastLoad_Pack = 0;
            Progress::levels().LastLoad_Level = 0;
        }
        level().HUD->Result(true, 0.1f, false);
        const HUD_Results& results = *level().HUD->Results;
        ASSERT_TRUE(RunUntil([&results] { return IsTakeIn(results); }));
        EXPECT_EQ(results.MultiplierReward_But->node().IsActive(), !isTutorial);
        EXPECT_EQ(results.MultiplierBut_Highlight->IsActive(), !isTutorial) << "tutorial: " << isTutorial;
    }
}

// The take button stands in the card's last row, well above the screen's foot, where the eye and the thumb find it
// once the count is over; a card that ran down to the edge put it in the bottom fourteenth of a 720-pixel window.
TEST_F(ResultsPanelTest, TheTakeButtonStandsWellAboveTheScreensFoot) {
    HUD_Results& results = ShowResults();
    ASSERT_TRUE(RunUntil([&results] { return IsTakeIn(results); }));
    RunSeconds(1); // the pop of its entrance
    const Ref<Canvas> canvas = results.node().GetInParents<Canvas>();
    ASSERT_TRUE(canvas);
    const Rect take = results.TakeReward_But->node().Get<Widget>()->ScreenRect();
    const float screen = canvas->Size().y * canvas->Scale();
    EXPECT_GT(take.Min.y, screen / 8) << "its foot, in pixels from the screen's";
    EXPECT_LT(take.Max.y, screen / 2);
}

// A mission done is heard as it is done; the stage that it wins ends with the win's jingle, not the defeat's.
TEST_F(ResultsPanelTest, AMissionDoneAndADefeatAreHeard) {
    FlatLevel::SetMissions({{.MissionType = Kind::EmemyKilled, .TargetCount = 1}}, true);
    StartLevel();
    Kill(AddEnemy({10, 0, 10}));
    ASSERT_TRUE(RunUntil([] { return level().HasEnded(); }, 3));
    RunSeconds(3);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kMissionComplete), 1);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kJingleLose), 0);

    StartLevel();
    level().HUD->Result(false, 0.1f, false);
    ASSERT_TRUE(RunUntil([] { return level().HUD->Results->ShowAnimator->node().IsActive(); }));
    RunSeconds(0.5f);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kJingleLose), 1);
}

// One star a stage of the level: those won before are filled at once, and the one this win gave after the caption.
TEST_F(ResultsPanelTest, TheStarsShowTheStagesWonAndFillInTheNewOne) {
    HUD_Results& results = ShowResults(false, 2);
    const auto* level = LevelsConfig::Instance().GetLevelInfo(LoadedLevel::Pack(), LoadedLevel::Level());
    ASSERT_TRUE(level);
    const std::string empty(level->Stages.size() - 2, '-');
    EXPECT_EQ(Stars(results), "*-" + empty);
    ASSERT_TRUE(RunUntil([&results] { return results.Start_Animator->GetBool("is_ON"); }));
    EXPECT_EQ(Stars(results), "**" + empty);
    EXPECT_FALSE(Level_Controller::Instance()->HUD->HUD->Missions->panel->IsActive())
        << "the mission cards stand over the stars' corner";
}

// The gift box that the run found is held up once the bonuses have counted it, in its own kind; a run without one
// shows no card.
TEST_F(ResultsPanelTest, AFoundGiftBoxIsHeldUpBesideTheResults) {
    for (const bool found : {false, true}) {
        StartLevel();
        level().BoxOnLevel_Collect = found;
        Progress::levels().BoxOnLevel_Type = GiftBoxesConfig::GiftBox::GiftBox_Type::Silver;
        level().HUD->Result(true, 0.1f, false);
        const HUD_Unboxing& card = *level().HUD->Unboxing;
        ASSERT_FALSE(card.Panel->IsActive());
        ASSERT_TRUE(RunUntil([] { return IsTakeIn(*level().HUD->Results); }));
        EXPECT_EQ(card.Panel->IsActive(), found);
        EXPECT_EQ(card.BoxSilver->IsActive(), found);
        EXPECT_FALSE(card.BoxGold->IsActive());
        const Animator& box = *card.Box->StateAnimator;
        EXPECT_EQ(box.node().IsActive(), found) << "the box bursts in with its card";
        if (!found)
            continue;
        EXPECT_TRUE(box.GetBool(AnimId("is_OPEN")));
        card.Box->TapBox->Click(); // it hops under the player's finger

        EXPECT_TRUE(box.GetBool(AnimId("is_TAPED")));
    }
}

class ResultsCarPicture : public LevelTest {
protected:
    ResultsCarPicture() : LevelTest(RepeatableOptions(Display::Offscreen)) {}

    // How much of the picture the car covers, and how much of it is the gun's.
    static float Covered(const Image& picture) {
        const auto opaque = std::ranges::count_if(picture.Pixels, [](const Pixel& pixel) { return pixel.a > 128; });
        return static_cast<float>(opaque) / static_cast<float>(picture.Pixels.size());
    }
};

// The car on the results is the one driven, photographed as play began with what it carries: not its bare icon.
TEST_F(ResultsCarPicture, IsTheDrivenCarWithItsGun) {
    lab::GivePlayerKit({.Car = Progress::game().CurrentCarId, .Tiers = 8, .Gun = 2});
    StartLevel();
    Ref<HUD_CurrentCarIcon> portrait;
    for (const Ref<HUD_CurrentCarIcon>& icon :
         level().HUD->node().GetAllInChildren<HUD_CurrentCarIcon>(Include::Inactive)) {
        if (icon->FittedView)
            portrait = icon;
    }
    ASSERT_TRUE(portrait);
    ASSERT_TRUE(portrait->Icon->Bitmap) << "no photograph";
    const float withGun = Covered(portrait->Icon->Bitmap->Pixels());
    EXPECT_GT(withGun, 0.2f);

    // The same car with its turret put away covers less of a picture framed alike.
    const Ref<Gun_RotatePlatform> turret = player().node().GetInChildren<Gun_RotatePlatform>();
    ASSERT_TRUE(turret);
    turret->node().SetActive(false);
    portrait->Photograph(player().node());
    EXPECT_NE(Covered(portrait->Icon->Bitmap->Pixels()), withGun);
}

} // namespace
} // namespace gm
