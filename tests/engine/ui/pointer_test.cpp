/*
 * Checks who receives a press, a release and a click. Tests tap at places on the screen, and
 * listeners write one letter per event into a string, so its contents show both who heard and in
 * what order. What lies in front or blocks comes first, then the nearest handler up the tree, and
 * colliders in the world hear only what the interface lets through.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/world_pointer.h"
#include "support/interface_test.h"

namespace gm {
namespace {

class PointerTest : public InterfaceTest {
protected:
    // Notes "d", "u" and "c" for each down, up and click.
    static void Listen(Node& node, std::string& heard) {
        // The handlers keep a reference to the string, so it must outlive every event the node can
        // still send.
        PointerEvents& events = node.Add<PointerEvents>();
        events.Down.Add([&heard] { heard += 'd'; });
        events.Up.Add([&heard] { heard += 'u'; });
        events.Click.Add([&heard] { heard += 'c'; });
    }

    ui::Element Pad(Node& parent) {
        const ui::Element pad = ui::Group(parent, "pad").Size(200, 100);
        Listen(pad, heard);
        return pad;
    }

    std::string heard;
};

TEST_F(PointerTest, AClosedDialogStaysActiveButNeitherTakesNorBlocksThePointer) {
    const ui::Element pad = Pad(screen);
    const ui::DialogElement dialog = ui::Dialog(Node::Create("dialog"), "");
    int closes = 0;
    dialog.Close.Get<Button>().OnClick.Add([&closes] { ++closes; });

    dialog.Animator->SetBool("is_ON", true);
    RunSeconds(0.5f);
    // Taken while the dialog is fully open, so that the later tap goes to the same place whatever
    // the closing animation does.
    const Vec2 closePlace = MiddleOf(dialog.Close);
    Tap(MiddleOf(pad));
    Tap(closePlace);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(FindPressables().front().Covered);

    dialog.Animator->SetBool("is_ON", false);
    RunFrames(); // it has only begun to fade
    Tap(MiddleOf(pad));
    Tap(closePlace);
    EXPECT_EQ(heard, "duc");
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(dialog.node().IsActive());
    // Only the pad is left: the close button no longer counts as pressable, although the dialog's
    // node is still active.
    EXPECT_EQ(FindPressables().size(), 1u);
}

TEST_F(PointerTest, TheFrontCanvasWinsUntilItIsDisabled) {
    const ui::Element front = ui::Screen(Node::Create("front"), 5).Blocking();
    const ui::Element pad = Pad(ui::Screen(Node::Create("behind"), 1));
    Tap(MiddleOf(pad));
    EXPECT_EQ(heard, "");
    // Disables the canvas alone; its node stays active. From here on it must neither block the tap
    // nor count as interface under the pointer, as the empty corner at (5, 5) shows.
    front.Get<Canvas>().SetEnabled(false);
    Tap(MiddleOf(pad));
    EXPECT_EQ(heard, "duc");

    MoveTo(MiddleOf(pad));
    EXPECT_TRUE(Input::IsPointerOverInterface());
    MoveTo({5, 5});
    EXPECT_FALSE(Input::IsPointerOverInterface());
}

TEST_F(PointerTest, APressBubblesToTheNearestHandlerOnly) {
    std::string outer;
    Listen(screen, outer);
    // A child of the pad but drawn outside it: the pad reaches 100 from its middle, the panel
    // starts at 275. The press therefore goes up by parentage, not by place, and stops at the pad
    // before the screen's own listener.
    const ui::Element outsideThePad = ui::Panel(Pad(screen), {50, 50}).At(300, 0);
    Tap(MiddleOf(outsideThePad));
    EXPECT_EQ(heard, "duc");
    EXPECT_EQ(outer, "");
}

TEST_F(PointerTest, TheUpReachesWhoeverTookTheDownButIsNoClickElsewhereOrHidden) {
    const ui::Element pad = Pad(screen);
    Press(MiddleOf(pad));
    Release({5, 5});
    Press(MiddleOf(pad));
    pad.Hidden();
    Release(MiddleOf(pad));
    EXPECT_EQ(heard, "dudu");
}

TEST_F(PointerTest, HitsFollowTurningAndClipping) {
    // The clipping group reaches 200 sideways and 80 up; the turned pad reaches 50 sideways and
    // 100 up. So (0, 90) is on the pad but cut away, and (0, 70) is inside both.
    const Vec2 middle = MiddleOf(Pad(ui::Group(screen).Size(400, 160).Clipping()).Turned(90));
    Tap(middle + Vec2{70, 0}); // within it only before the turn
    Tap(middle + Vec2{0, 90}); // clipped
    EXPECT_EQ(heard, "");
    Tap(middle + Vec2{0, 70});
    EXPECT_EQ(heard, "duc");
}

TEST_F(PointerTest, ClearingAButtonSparesWhatContentWiredAndADisabledOneIsDeaf) {
    const ui::ButtonElement element = ui::TextButton(screen, "", ui::Role::Go);
    Button& button = element.Get<Button>();
    button.OnClickWired.Add([this] { heard += 'w'; });
    button.OnClick.Add([this] { heard += 'r'; });
    Tap(MiddleOf(element));
    button.OnClick.Clear();
    Tap(MiddleOf(element));
    button.SetInteractable(false);
    Tap(MiddleOf(element));
    // The first tap is heard by both, wired first; after Clear only the wired one answers; the
    // disabled button adds nothing.
    EXPECT_EQ(heard, "wrw");

    button.SetInteractable(true);
    // Destroys the button from within its own click, which the call in progress has to survive.
    button.OnClickWired.Add([&] { element.node().DestroyNow(); });
    Tap(MiddleOf(element));
    EXPECT_TRUE(FindPressables().empty());
}

TEST_F(PointerTest, TwoFingersWorkAStickAndASliderAtOnce) {
    const ui::Element stick = ui::Stick(screen, 200).At(-300, 0);
    const ui::Element slider = ui::SliderBar(screen, 244).At(300, 0); // its knob travels 200
    Press(MiddleOf(stick), 1);
    // The middle is 0.5, and 50 of the 200 to the left takes off 0.25.
    Press(MiddleOf(slider) - Vec2{50, 0}, 2);
    EXPECT_NEAR(slider.Get<Slider>().Value(), 0.25f, 1e-3f);
    // Both fingers leave their controls and still steer them: the stick's direction is held to a
    // length of 1 and the slider stops at its end. Lifting finger 1 recentres the stick.
    MoveTo(MiddleOf(stick) + Vec2{0, 300}, 1);
    MoveTo(MiddleOf(slider) + Vec2{300, 80}, 2);
    EXPECT_EQ(stick.Get<VirtualStick>().Direction(), (Vec2{0, 1}));
    EXPECT_EQ(slider.Get<Slider>().Value(), 1);
    Release({}, 1);
    EXPECT_EQ(stick.Get<VirtualStick>().Direction(), Vec2::Zero);
}

TEST_F(PointerTest, ACollidersHandlerHearsWhatTheInterfaceLetsThrough) {
    Node& camera = Node::Create("camera");
    camera.Add<Camera>();
    camera.Add<WorldPointer>();
    Node& target = camera.AddChild("target", Vec3{0, 0, 5});
    target.Add<BoxCollider>(Vec3{4, 4, 1});
    Listen(target, heard);

    const Vec2 middle = MiddleOf(screen);
    Tap(middle);
    Press(middle);
    // Let go 40 to the side, the target hears down and up but no click. The tap after Dim adds no
    // letter, as the interface takes it.
    Release(middle + Vec2{40, 0});
    ui::Dim(screen);
    Tap(middle);
    EXPECT_EQ(heard, "ducdu");
}

} // namespace
} // namespace gm
