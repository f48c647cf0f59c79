/*
 * Draws overlapping boxes, buttons and a partly filled picture offscreen, then checks single
 * pixels and the number of draw calls. Together they show that joining draws into batches does not
 * change what lies in front.
 */
#include "content/kit/ui/kit.h"
#include "engine/render/graphics.h"
#include "support/engine_test.h"

namespace gm {
namespace {

class InterfaceDrawingTest : public EngineTest {
protected:
    InterfaceDrawingTest() : EngineTest(RepeatableOptions(Display::Offscreen)) {}

    ui::Element screen = ui::Screen(Node::Create("screen"));
};

TEST_F(InterfaceDrawingTest, BatchingKeepsWhatOverlapsInOrder) {
    const Color red = Color::Hex(0xFF0000);
    const Color blue = Color::Hex(0x0000FF);
    ui::Box(screen, ui::box::Flat(red)).Fill();
    // Many alike buttons give the batching something to join: drawn one by one, the 25 would take
    // far more than the seven calls allowed at the end.
    const ui::Element grid = ui::Grid(screen, 5, {200, 70});
    for (int i = 0; i < 25; ++i)
        ui::TextButton(grid, "ALIEN HUNT", ui::Role::Go);
    Picture& cover = ui::Box(screen, ui::box::Flat(blue, 4)).Size(300, 300).Get<Picture>();
    cover.FillDirection = Fill::Clockwise;
    cover.SetFillAmount(0.25f);
    ui::Box(screen, ui::box::Flat(red)).Size(20, 20).At(100, 100);

    const Image picture = Graphics::Current().Capture();
    // Counts from the middle of the picture with y upwards, as the interface does, whereas the
    // picture's rows run downwards. At (30, 6) the blue quarter must hide the middle button, and
    // at (100, 100) the small red box must lie over the blue.
    const auto at = [&](int x, int y) { return picture.At(picture.Width / 2 + x, picture.Height / 2 - y).ToColor(); };
    EXPECT_EQ(at(30, 6), blue);
    EXPECT_EQ(at(100, 100), red);
    EXPECT_GT(at(-85, 20).g, 0.6f); // the button, outside the swept quarter
    EXPECT_LE(Graphics::Current().LastFrame().DrawCalls, 7);
}

} // namespace
} // namespace gm
