/*
 * Checks the floating gift box countdown by what it shows: its text, which of its two dresses is
 * up and which animators are on. The fixture queues a golden box and gives the timer a small node
 * tree for each dress; the tests then change the saved game or call the timer, and read labels,
 * nodes and animators back. Two seconds run before the checks, because the countdown does not show
 * at once.
 */
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/gift_boxes/gift_box_timer_3d.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

// The floating countdown in both dresses, over a golden box whose lock is being picked.
class GiftBoxCountdown : public GameTest {
protected:
    GiftBoxCountdown() {
        Progress::game().LevelTimePickLockingGiftBox = 100; // past the quick first boxes: an hour's pick-lock
        Progress::game().GiftBoxes.Add(Box::Golden);
        Node& root = Node::Create("countdown");
        timer = root.Add<GiftBoxTimer3D>();
        Dress(root.AddChild("default"), timer->DefaultTimer, timer->txtTimer, timer->animator,
              timer->animatorAccelerating);
        Dress(root.AddChild("vip"), timer->VIPTimer, timer->txtTimerVIP, timer->animatorVIP,
              timer->animatorAcceleratingVIP);
    }

    // Takes the timer's own fields by reference and fills them, so one helper wires either dress;
    // the two calls differ only in the fields they pass.
    static void Dress(Node& node, Ref<Node>& root, Ref<Label>& text, Ref<Animator>& shown,
                      Ref<Animator>& accelerating) {
        root = node;
        text = node.AddChild("text").Add<Label>();
        shown = node.AddChild("shown").Add<Animator>();
        accelerating = node.AddChild("accelerating").Add<Animator>();
    }

    static bool On(const Ref<Animator>& animator) {
        return animator->GetBool(GameConstants::instance().AnimatorParam_IsOn);
    }

    Ref<GiftBoxTimer3D> timer;
};

TEST_F(GiftBoxCountdown, ASkipRunsTheTimeDownThenHandsOverOnce) {
    RunSeconds(2);
    // 130 minutes read as 2H 10M and 100 as 1H 40M, so halfway through the text must match neither
    // end.
    const TimeSpan from = TimeSpan::FromMinutes(130), to = TimeSpan::FromMinutes(100);
    int handedOver = 0;
    timer->StartAccelerationTimer(from, to, [&handedOver] { ++handedOver; });
    EXPECT_TRUE(On(timer->animatorAccelerating));
    RunSeconds(timer->timeAccelerating / 2);
    const std::string midway = timer->txtTimer->Text();
    EXPECT_NE(midway, "2H 10M ");
    EXPECT_NE(midway, "1H 40M ");
    EXPECT_EQ(handedOver, 0);
    // With the half already run this makes one and a half times the accelerating time, so a second
    // hand-over soon after the end would be counted too.
    RunSeconds(timer->timeAccelerating);
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(timer->txtTimer->Text(), "1H 40M ");
    EXPECT_FALSE(On(timer->animatorAccelerating));
    EXPECT_FALSE(timer->IsAccelerating());
}

TEST_F(GiftBoxCountdown, AVipPlayerSeesTheVipDress) {
    Progress::game().VIP_Active = true;
    RunSeconds(2); // the first show waits for the stand to settle
    EXPECT_TRUE(timer->VIPTimer->IsActiveSelf());
    EXPECT_FALSE(timer->DefaultTimer->IsActiveSelf());
    timer->Show();
    EXPECT_TRUE(On(timer->animatorVIP));
    EXPECT_FALSE(On(timer->animator));
    EXPECT_EQ(timer->SetTime(TimeSpan::FromSeconds(75)), timer->txtTimerVIP->Text());
    // The time went to the VIP label alone.
    EXPECT_EQ(timer->txtTimer->Text(), "");
    timer->Hide();
    RunSeconds(1);
    EXPECT_FALSE(timer->VIPTimer->IsActiveSelf());
    EXPECT_FALSE(On(timer->animatorVIP));
}

TEST_F(GiftBoxCountdown, NothingShowsWithoutABox) {
    // Takes out the box the constructor queued, after the timer has been built.
    Progress::game().GiftBoxes.RemoveAt(0);
    RunSeconds(2);
    EXPECT_FALSE(timer->DefaultTimer->IsActiveSelf());
    EXPECT_FALSE(timer->VIPTimer->IsActiveSelf());
}

} // namespace
} // namespace gm
