/*
 * Checks a scrolling list through its position, its bar and the buttons inside it. The position
 * runs from 1 at the top to 0 at the bottom, while the content's y grows as it moves up. Dragging,
 * coasting and the wheel need frames to run; setting the position does not.
 */
#include "support/interface_test.h"

namespace gm {
namespace {

// Ten buttons of 100 behind a view of 400: a travel of 600.
class ScrollViewTest : public InterfaceTest {
protected:
    ScrollViewTest() {
        for (int i = 0; i < 10; ++i)
            ui::BareButton(list.Content, {200, 100}).Get<Button>().OnClick.Add([this, i] { clicked.push_back(i); });
    }

    ui::ScrollElement list = ui::ScrollColumn(screen, {300, 400}, 0, {});
    ScrollView& view = list.Get<ScrollView>();
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, SettingThePositionMovesTheContentWithinTheCall) {
    EXPECT_EQ(view.VerticalPosition(), 1);
    view.SetVerticalPosition(0);
    EXPECT_FLOAT_EQ(list.Content.widget().Position().y, 600);
    // The content moves up by 0.25 * 600 = 150, so the view's middle, 200 further down, lies at
    // 350: on button 3, which spans 300 to 400.
    view.SetVerticalPosition(0.75f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(view.VerticalPosition(), 0.75f);
    EXPECT_FLOAT_EQ(list.Bar.Get<ScrollBar>().Value(), 0.75f);
    Tap(MiddleOf(list));
    EXPECT_THAT(clicked, testing::ElementsAre(3));
}

TEST_F(ScrollViewTest, AFlickOverAButtonScrollsCoastsAndSettlesWithoutAClick) {
    const Vec2 start = MiddleOf(list) - Vec2{0, 150};
    Press(start);
    // The content follows the finger, so the button first pressed is still beneath it at the
    // release. Only the drag's taking over the press keeps that from being a click.
    for (int i = 1; i <= 5; ++i)
        MoveTo(start + Vec2{0, 50.0f * i});
    EXPECT_NEAR(list.Content.widget().Position().y, 250, 1);
    Release(start + Vec2{0, 250});
    RunSeconds(2);
    EXPECT_NEAR(view.VerticalPosition(), 0, 1e-4f);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndAndADisabledViewStandsStill) {
    // The pointer is put over the list first, as the wheel is meant for what lies beneath it.
    MoveTo(MiddleOf(list));
    Input::InjectWheel({0, -40});
    RunSeconds(1);
    EXPECT_NEAR(view.VerticalPosition(), 0, 1e-4f);
    view.SetEnabled(false);
    Input::InjectWheel({0, 3});
    RunSeconds(1);
    EXPECT_NEAR(view.VerticalPosition(), 0, 1e-4f);
}

TEST_F(ScrollViewTest, ContentThatShrinksComesBackIntoView) {
    view.SetVerticalPosition(0);
    // Leaves two buttons, 200 in a view of 400. Nothing is left to scroll, so the content must
    // return from 600 to 0.
    for (int i = 2; i < 10; ++i)
        list.Content.node().Child(i).SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(list.Content.widget().Position().y, 0, 1e-3f);
}

} // namespace
} // namespace gm
