/*
 * Checks where the layout puts things: the canvas at several window sizes, then rows, grids and
 * columns. Sizes and places are read straight after a change, mostly without running a frame, so
 * they must be brought up to date when asked for. The last test shows that an unchanged interface
 * is not arranged again.
 */
#include "engine/render/window.h"
#include "support/interface_test.h"

namespace gm {
namespace {

class LayoutTest : public InterfaceTest {
protected:
    // Each active child's left edge within the parent, and its width.
    static std::vector<Vec2> Spans(const ui::Element& parent) {
        std::vector<Vec2> spans;
        for (const Ref<Node>& child : parent.node().Children()) {
            // Measured on the screen, so the numbers match the layout's own units only while the
            // canvas has a scale of 1.
            const Rect rect = child->Get<Widget>()->ScreenRect();
            if (child->IsActive())
                spans.push_back({rect.Min.x - parent.widget().ScreenRect().Min.x, rect.Width()});
        }
        return spans;
    }
};

TEST_F(LayoutTest, ACanvasScalesByHeightButIsNeverNarrowerThanItsReference) {
    const ui::Element corner = ui::Group(screen).Size(100, 50).At(anchor::kTopRight, -10, -10);
    // 1440 / 720 gives a scale of 2. The corner's right edge is at 3360 - 2 * 10 = 3340 and its
    // left edge 2 * 100 before that.
    Window::Current().Resize(3360, 1440);
    EXPECT_EQ(screen.widget().Size(), (Vec2{1680, 720}));
    EXPECT_EQ(corner.widget().ScreenRect(), (Rect{{3140, 1320}, {3340, 1420}}));
    // By height the scale would be 2/3 and the canvas 960 wide, less than its 1280; so the width
    // decides, 640 / 1280 = 0.5, and the height becomes 960.
    Window::Current().Resize(640, 480);
    EXPECT_EQ(screen.widget().Size(), (Vec2{1280, 960}));
    corner.widget().SetScreenPosition({100, 100});
    EXPECT_EQ(corner.widget().ScreenRect().Max, (Vec2{100, 100}));
}

TEST_F(LayoutTest, ARowFollowsOrderActivityAndSizes) {
    const ui::Element row = ui::Row(screen, 10, anchor::kLeft, {5});
    const ui::Element first = ui::Group(row).Size(100, 20);
    const ui::Element second = ui::Group(row).Size(50, 40);
    // 5 + 100 + 10 + 50 + 5 = 170 wide; the height is the tallest child's 40 with 5 on both sides.
    EXPECT_EQ(row.widget().Size(), (Vec2{170, 50}));
    second.node().SetAsFirstSibling();
    EXPECT_EQ(Spans(row), (std::vector<Vec2>{{5, 50}, {65, 100}}));
    second.Hidden();
    EXPECT_EQ(Spans(row), (std::vector<Vec2>{{5, 100}}));

    second.node().SetActive(true);
    // Of 300, padding and gap leave 280: the second keeps its 50 and the growing first takes 230.
    // Once the second prefers 1000, the first keeps its 100 and the second gets the remaining 180.
    row.Width(300);
    first.Grow();
    EXPECT_EQ(Spans(row), (std::vector<Vec2>{{5, 50}, {65, 230}}));
    second.Add<LayoutSize>().SetPreferredWidth(1000); // gives way, as it has no minimum
    EXPECT_EQ(Spans(row), (std::vector<Vec2>{{5, 180}, {195, 100}}));
}

TEST_F(LayoutTest, AGridFillsRowByRowOrColumnByColumn) {
    const ui::Element grid = ui::Grid(screen, 2, {40, 30}, {10, 10});
    for (int i = 0; i < 5; ++i)
        ui::Group(grid);
    const Widget& third = *grid.node().Child(2).Get<Widget>();
    // Five cells in two columns make three rows: 3 * 30 + 2 * 10 = 110. The third begins the
    // second row, its middle 30 + 10 + 15 below the top.
    EXPECT_EQ(grid.widget().Size(), (Vec2{90, 110}));
    EXPECT_EQ(third.Position(), (Vec2{20, -55}));
    grid.Get<GridLayout>().Constraint = GridLayout::Fixed::Rows;
    // With two rows fixed, cells fill column by column, so the third heads the second column at 40
    // + 10 + 20 = 70. Row by row it would be at 120.
    grid.Get<GridLayout>().SetFixedCount(2);
    EXPECT_EQ(grid.widget().Size(), (Vec2{140, 70}));
    EXPECT_EQ(third.Position(), (Vec2{70, -15}));
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedTextAndRestsInASteadyFrame) {
    struct Counter : WidgetPart {
        void ArrangeChildren(int) override { ++passes; }
        int passes = 0;
    };
    const ui::Element column = ui::Column(screen).Width(200);
    Label& label = ui::Paragraph(column, "", 0).FillWidth().Get<Label>();
    Counter& counter = column.Add<Counter>();
    label.SetText("one");
    const float oneLine = column.widget().Height();
    label.SetText("one two three four five six seven");
    EXPECT_GT(column.widget().Height(), 2 * oneLine);

    // Lets the pending layout finish before counting begins. Setting the same text again must then
    // not ask for another pass.
    RunFrames();
    counter.passes = 0;
    label.SetText(label.Text());
    RunFrames(5);
    EXPECT_EQ(counter.passes, 0);
}

} // namespace
} // namespace gm
