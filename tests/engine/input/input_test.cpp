/*
 * Feeds made-up key, touch and focus events to the input state and checks what the game sees frame
 * by frame. Injected events wait until RunFrames takes them in, so several injected in a row stand
 * for things that happened between two frames. Which frame shows a press, a move or a release is
 * what the tests are about.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace gm {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AKeyTappedBetweenTwoFramesIsSeenPressedThenReleased) {
    Input::InjectKey(*KeyFromName("Escape"), true);
    Input::InjectKey(Key::Escape, false);
    RunFrames();
    EXPECT_TRUE(Input::KeyPressed(Key::Escape) && Input::KeyHeld(Key::Escape));
    // The release was injected before the first frame, yet it is held over to the second, so that
    // the tap is not lost.
    EXPECT_FALSE(Input::BackReleased());
    RunFrames();
    EXPECT_TRUE(Input::BackReleased());
    EXPECT_FALSE(Input::KeyPressed(Key::Escape) || Input::KeyHeld(Key::Escape));
    RunFrames();
    EXPECT_FALSE(Input::BackReleased());
}

TEST_F(InputTest, ATouchGoesThroughItsPhases) {
    Input::InjectTouchDown(3, {10, 10});
    Input::InjectTouchMove(3, {12, 10});
    Input::InjectTouchMove(3, {15, 20});
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Moved);
    // The first frame shows only the press. Both moves then arrive as one, from (10, 10) to (15,
    // 20).
    EXPECT_EQ(Input::Touches()[0].Delta, (Vec2{5, 10}));
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Stationary);
    Input::InjectTouchUp(3, {15, 20});
    RunFrames();
    EXPECT_TRUE(Input::PointerReleased());
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    Input::SetMultiTouch(false);
    Input::InjectTouchDown(0, {});
    Input::InjectTouchDown(1, {});
    RunFrames();
    EXPECT_EQ(Input::Touches().size(), 1u);
    Input::SetMultiTouch(true);
    Input::InjectTouchDown(2, {});
    RunFrames();
    // Finger 1 came down while one touch was allowed and is not taken up later, or there would be
    // three.
    EXPECT_EQ(Input::Touches().size(), 2u);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverythingWithoutActingOnIt) {
    Input::InjectKey(Key::Escape, true);
    Input::InjectTouchDown(0, {});
    RunFrames();
    Input::InjectFocusLoss();
    RunFrames();
    EXPECT_FALSE(Input::KeyHeld(Key::Escape) || Input::BackReleased());
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Cancelled);
}

} // namespace
} // namespace gm
