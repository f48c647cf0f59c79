#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_paths.h"
#include "engine/sound/sound.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "support/interface_test.h"

namespace gm {
namespace {

using InterfaceMotionTest = InterfaceTest;
using testing::ElementsAre;

TEST_F(InterfaceMotionTest, WidgetsFollowTheirAnimatorInAPauseAndResetWithIt) {
    Time::SetScale(0);
    const ui::Element slot = ui::Group(screen);
    ui::Value(slot, "buy").HiddenBy(slot, "is_LOCKED").HiddenBy(slot, "is_DONE");
    ui::Value(slot, "lock").ShownBy(slot, "is_LOCKED");
    Animator& animator = slot.Get<Animator>();
    EXPECT_THAT(VisibleTexts(), ElementsAre("buy"));

    animator.SetBool("is_LOCKED", true);
    RunSeconds(0.5f);
    EXPECT_THAT(VisibleTexts(), ElementsAre("lock"));

    slot.Hidden().node().SetActive(true);
    EXPECT_THAT(VisibleTexts(), ElementsAre("buy"));
    animator.SetBool("is_DONE", true);
    RunFrames();
    EXPECT_THAT(VisibleTexts(), ElementsAre());
}

// A widget's sound goes with its way in: once each time it comes, after its delay, and never for what is there from
// the start or on its way out.
TEST_F(InterfaceMotionTest, AWidgetIsHeardEachTimeItComesIn) {
    Sound::SetBank(GameSounds());
    const ui::Element slot = ui::Group(screen);
    ui::Value(slot, "here").HiddenBy(slot, "is_GONE").Heard(sounds::kUiNotice);
    ui::Value(slot, "star").ShownBy(slot, "is_ON", ui::Entrance::Slam, 0.3f).Heard(sounds::kUiStar);
    Animator& animator = slot.Get<Animator>();
    RunSeconds(0.5f);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kUiNotice), 0);

    animator.SetBool("is_ON", true);
    RunSeconds(0.2f);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kUiStar), 0);
    RunSeconds(0.3f);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kUiStar), 1);
    RunSeconds(1);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kUiStar), 1);

    animator.SetBool("is_ON", false);
    animator.SetBool("is_GONE", true);
    RunSeconds(0.5f);
    animator.SetBool("is_ON", true);
    animator.SetBool("is_GONE", false);
    RunSeconds(1);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kUiStar), 2);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kUiNotice), 1);
}

// A count ticks as it runs, but not for the number it appears with, nor faster than a listener can tell ticks apart.
TEST_F(InterfaceMotionTest, ACountTicksAsItRuns) {
    Sound::SetBank(GameSounds());
    const ui::Element value = ui::Value(screen, "0");
    value.Add<ui::CountTicks>(std::string(sounds::kUiCountTick));
    Label& label = value.Get<Label>();
    RunFrames();
    EXPECT_EQ(Sound::TimesPlayed(sounds::kUiCountTick), 0);
    for (int shown = 1; shown <= 30; ++shown) {
        label.SetText(ToText(shown));
        RunFrames();
    }
    const int ticks = Sound::TimesPlayed(sounds::kUiCountTick);
    EXPECT_GT(ticks, 3);
    EXPECT_LT(ticks, 15) << "30 numbers in half a second";
    RunSeconds(1);
    EXPECT_EQ(Sound::TimesPlayed(sounds::kUiCountTick), ticks);
}

// A jump to a state shows the look at once, without its way in or its sound; setting the bool alone plays the way in.
TEST_F(InterfaceMotionTest, AJumpStateShowsTheLookAtOnce) {
    Sound::SetBank(GameSounds());
    for (const bool jumps : {false, true}) {
        const ui::Element slot = ui::Group(screen);
        const ui::Element star =
            ui::Value(slot, "star").ShownBy(slot, "is_ON", ui::Entrance::Slam).Heard(sounds::kUiStar);
        Animator& animator = slot.Get<Animator>();
        ui::AddJumpState(animator, "star_lit");
        RunFrames();
        const int heard = Sound::TimesPlayed(sounds::kUiStar);
        animator.SetBool("is_ON", true);
        if (jumps)
            animator.Play("star_lit");
        RunFrames(2);
        EXPECT_EQ(star.widget().Zoom == 1, jumps) << (jumps ? "the jump played the slam" : "the slam was skipped");
        EXPECT_EQ(Sound::TimesPlayed(sounds::kUiStar) - heard, jumps ? 0 : 1);
        slot.node().Destroy();
        RunFrames();
    }
}

} // namespace
} // namespace gm
