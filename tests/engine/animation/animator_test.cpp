/*
 * Runs a small two-state machine frame by frame and reads its effect from the height of one node.
 * The cabin is authored at height 1 and "up" adds as much as 6, so each expected height is 1 plus
 * 6 times the fraction of the second played. The fixture's flag drives the transitions both ways,
 * and tests add states or change the animator's settings on top of that.
 */
#include "engine/animation/animator.h"
#include "support/engine_test.h"

namespace gm {
namespace {

// A lift that rises by 6 in a second while "is_ON", and rings half way.
class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        _animator.AddState("down");
        _animator.AddState("up").Move(_cabin, {{0, {}}, {1, {0, 6, 0}}}).At(0.5f, [this] { ++_rings; });
        _animator.AddTransition("down", "up").When("is_ON");
        _animator.AddTransition("up", "down").When("is_ON", false).Fade(0.5f);
    }

    float Height() const { return _cabin.LocalPosition().y; }

    // The order of these members matters: the cabin and the animator are made from the root, and
    // all three exist before the constructor adds the states.
    Node& _root = Node::Create("lift");
    Node& _cabin = _root.AddChild("cabin", {0, 1, 0});
    Animator& _animator = _root.Add<Animator>();
    int _rings = 0;
};

TEST_F(AnimatorTest, PlaysOnTopOfTheAuthoredPoseAndFadesBackToIt) {
    _animator.SetBool("is_ON", true);
    // A parameter that no transition reads is accepted and changes nothing.
    _animator.SetBool("unknown", true);
    RunSeconds(0.5f);
    // Half way through the rise: 1 + 6 * 0.5 = 4.
    EXPECT_NEAR(Height(), 4, 1e-3);
    RunSeconds(2);
    // The state does not loop, so it holds its last pose, 1 + 6 = 7, and its event has fired once.
    EXPECT_EQ(Height(), 7);
    EXPECT_EQ(_rings, 1);

    _animator.SetBool(AnimatorHash("is_ON"), false);
    RunSeconds(0.25f);
    // Half of the 0.5 s fade has passed, so the height is midway between 7 and 1.
    EXPECT_NEAR(Height(), 4, 1e-3);
    RunSeconds(0.3f);
    EXPECT_EQ(Height(), 1);
}

// A content check hears what a woken animator is asked for and has nothing for; one not yet woken may still be given
// the transitions that read it.
TEST_F(AnimatorTest, TellsAListenerWhatItIsAskedForAndHasNothingFor) {
    std::vector<std::pair<int, Animator::Unheard>> heard;
    Animator::OnUnheard = [&](const Animator&, AnimId name, Animator::Unheard what) {
        heard.emplace_back(name.Hash, what);
    };
    Node& asleep = Node::Create("asleep");
    asleep.SetActive(false);
    // This request is missing from the expected list, because its node is inactive and the
    // animator has not woken.
    asleep.Add<Animator>().SetBool("is_OFF", true);
    _animator.SetBool("is_ON", true);
    _animator.SetTrigger("is_OFF");
    _animator.Play("up");
    _animator.Play("sideways");
    // The listener is shared by all animators and refers to the local list, so it must be removed
    // before the list goes out of scope.
    Animator::OnUnheard = nullptr;
    EXPECT_THAT(heard, testing::ElementsAre(testing::Pair(AnimatorHash("is_OFF"), Animator::Unheard::Parameter),
                                            testing::Pair(AnimatorHash("sideways"), Animator::Unheard::State)));
}

TEST_F(AnimatorTest, DeactivationResetsItUnlessItRetainsItsState) {
    for (const bool retains : {false, true}) {
        for (const bool frozen : {false, true}) {
            _animator.RetainsState = retains;
            _animator.SetBool("is_ON", true);
            RunSeconds(1);
            // Being disabled while the node goes inactive must make no difference: the reset
            // depends on RetainsState alone.
            _animator.SetEnabled(!frozen);
            _root.SetActive(false);
            _root.SetActive(true);
            _animator.SetEnabled(true);
            RunFrames();
            EXPECT_EQ(_animator.GetBool("is_ON"), retains);
            EXPECT_EQ(Height(), retains ? 7 : 1);
        }
    }
}

TEST_F(AnimatorTest, StandsWhenDisabledOrPausedUnlessUnscaled) {
    _animator.SetBool("is_ON", true);
    RunSeconds(0.25f);
    _animator.SetEnabled(false);
    RunSeconds(1);
    _animator.SetEnabled(true);
    Time::SetScale(0);
    RunSeconds(1);
    // Only the first 0.25 s counted: 1 + 6 * 0.25 = 2.5. The second spent disabled and the one at
    // time scale 0 added nothing.
    EXPECT_NEAR(Height(), 2.5f, 1e-3);

    _animator.UsesUnscaledTime = true;
    _animator.Speed = 2;
    RunSeconds(0.25f);
    // Unscaled time runs on at scale 0, and at double speed 0.25 s plays half a second: 1 + 6 *
    // 0.75 = 5.5.
    EXPECT_NEAR(Height(), 5.5f, 1e-3);
}

TEST_F(AnimatorTest, TheLastRequestWinsAndSkipsEarlierEvents) {
    _animator.SetBool("is_ON", true);
    _animator.CrossFade("down", 0);
    _animator.Play("up", 0.9f);
    RunFrames();
    // Starting at 0.9 gives 6.4, and one frame of 1/60 s adds 0.1. The event at 0.5 lies before
    // the starting point and never fires.
    EXPECT_NEAR(Height(), 6.5f, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(_rings, 0);
}

TEST_F(AnimatorTest, ATriggerLatchesUntilATransitionTakesIt) {
    int entered = 0, left = 0;
    _animator.AddState("alarm").Lasting(0.1f).OnEnter([&] { ++entered; }).OnExit([&] { ++left; });
    _animator.AddTransition("up", "alarm").OnTrigger("panic").AtEnd();
    _animator.AddTransition("alarm", "down").AtEnd();

    // Set while the lift is still down, where no transition uses it, so it has to wait through the
    // whole rise.
    _animator.SetTrigger("panic");
    RunSeconds(1);
    _animator.SetBool("is_ON", true);
    RunSeconds(0.9f);
    EXPECT_EQ(entered, 0);
    RunSeconds(4);
    // The flag stays on, so the lift rises again after the alarm, but the trigger was used up and
    // the alarm is not entered twice.
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
}

TEST_F(AnimatorTest, LoopsFireEveryLapAndAnEventMayDeactivateTheNode) {
    int laps = 0;
    // The event at the end of the third lap switches off the node whose animator is calling it. No
    // fourth lap may follow in the seconds left.
    _animator.State("up").Loop().At(1, [&] { _root.SetActive(++laps < 3); });
    _animator.SetBool("is_ON", true);
    RunSeconds(10);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(_rings, 3);
}

TEST_F(AnimatorTest, ASceneIsPosedBeforeItIsFirstDrawn) {
    Scenes::Register("hall", [](Node& scene) {
        Node& hall = scene.AddChild("hall");
        hall.Add<Animator>().AddState("dark").Hide(hall.AddChild("lamp"));
    });
    Scenes::Load("hall");
    RunFrames();
    // The lamp was created active; the starting state has to hide it by the first frames after the
    // load.
    EXPECT_FALSE(FindNode("lamp", Include::Inactive)->IsActive());
}

} // namespace
} // namespace gm
