/*
 * Drives small scene widgets frame by frame or by simulated seconds and checks what they leave in
 * the scene: positions, angles, animator flags and the handlers that a tap reaches. Each test
 * builds its own nodes and sets the widget's public fields before any frame runs, since the
 * widgets take their wiring from those fields. Frames are then run between a request and its
 * check, because glides, spins, cloning and clip events need time to act.
 */
#include "gameplay/game/widgets/animation_relays.h"
#include "gameplay/game/widgets/item_button.h"
#include "gameplay/game/widgets/rotator.h"
#include "gameplay/game/widgets/scroll_system.h"
#include "gameplay/game/widgets/spawners.h"
#include "support/interface_test.h"

namespace gm {
namespace {

using WidgetsTest = InterfaceTest;

TEST_F(WidgetsTest, AScrollSystemGlidesByStepsAndANewTargetReplacesTheOld) {
    Node& page = screen.node().AddChild("page", [](Node& node) {
        const ui::ScrollElement list = ui::ScrollRow(ui::Element(node), {400, 100}, 0, {});
        ui::Group(list.Content).Size(1400, 50);
        ScrollSystem& system = node.Add<ScrollSystem>();
        system.scrollBar = list.Bar;
        system.contentGrid = list.Content;
        system.scrollRect = list;
    });
    ScrollSystem& system = *page.Get<ScrollSystem>();
    // The 1400 wide content overhangs its 400 wide view by 1000, so a target of 0.1 stands for a
    // content x of -100.
    EXPECT_EQ(system.WidthDelta(), 1000);

    system.ScrollTo(0.1f);
    RunFrames(2);
    // Two frames in, the content is still 10 short of -100; the next frame lands it, and the bar
    // then reads exactly 0.1.
    EXPECT_NEAR(system.contentGrid->Position().x, -90, 0.01f);
    RunFrames();
    EXPECT_EQ(system.scrollBar->Value(), 0.1f);

    system.ScrollTo(0);
    // A target past the end is held to it: the content stops at -1000, not -1500, and the glide to
    // 0 asked for just before is dropped.
    system.ScrollTo(1.5f);
    RunSeconds(1);
    EXPECT_NEAR(system.contentGrid->Position().x, -1000, 0.01f);

    // Standing the page somewhere at once ends the glide under way.
    system.ScrollTo(0);
    RunFrames();
    system.JumpTo(0.5f);
    RunFrames(3);
    EXPECT_NEAR(system.contentGrid->Position().x, -500, 0.01f);
    EXPECT_FALSE(system.IsScrolling());
}

TEST_F(WidgetsTest, AnItemButtonCallsTheShownStateOnceAfterBeingReenabled) {
    Node& node = screen.node().AddChild("item", [](Node& root) {
        ItemButton& button = ui::Element(root).Add<ItemButton>();
        button.btnStateActive = ui::BareButton(root, {100, 100});
        button.btnStateInActive = ui::BareButton(root, {100, 100});
    });
    std::string heard;
    ItemButton& item = *node.Get<ItemButton>();
    item.Init([&] { heard += 'a'; }, [&] { heard += 'i'; });
    // Switching off and on must not hook the handlers up twice, or the taps below would give
    // "aaii".
    node.SetActive(false);
    node.SetActive(true);
    for (const bool active : {true, false}) {
        item.SetState(active);
        Tap(MiddleOf(screen));
    }
    EXPECT_EQ(heard, "ai");
}

TEST_F(WidgetsTest, AClonerFillsItsGridOnce) {
    Template("tile", [](Node& node) {
        Cloner& cloner = node.Add<Cloner>();
        cloner.Height = 2;
        cloner.Width = 3;
        cloner.Offset = 5;
        // The six places are two steps of 5 along x by three along z. Copies that cloned in turn
        // would add more.
        cloner.IsClone = true;
    }).Instantiate();
    RunFrames(3);
    std::vector<Vec2> places;
    for (const Ref<Cloner>& cloner : FindComponents<Cloner>())
        places.push_back(cloner->node().Position().XZ());
    EXPECT_THAT(places, testing::UnorderedElementsAreArray<Vec2>({{0, 0}, {0, 5}, {0, 10}, {5, 0}, {5, 5}, {5, 10}}));
}

TEST_F(WidgetsTest, ARotatorSpinsFromItsOffsetAndReturnsToRest) {
    Rotator& rotator = Node::Create("fan").Add<Rotator>();
    rotator.RotateY = true;
    // Equal bounds leave nothing to chance: 40 plus a second's 100 degrees makes 140, within about
    // one step of 2.
    rotator.StartOffsetMin = rotator.StartOffsetMax = 40;
    rotator.SpeedMin = rotator.SpeedMax = 2;
    RunSeconds(1);
    EXPECT_NEAR(rotator.node().Euler().y, 140, 2.1f);
    rotator.RotateToDefPos();
    RunSeconds(1);
    EXPECT_EQ(Angle(rotator.node().Rotation(), Quat::Identity), 0);
}

TEST_F(WidgetsTest, AClipsEventsAreRelayedByNameUnlessTheyAreTakenAway) {
    Node& node = Node::Create("sign");
    Animator& animator = node.Add<Animator>();
    auto& flipper = node.Add<vexol_triger_animator_boolean>();
    flipper.targetAnimator = animator;
    flipper.propertyName = "is_ON";
    auto& relay = node.Add<AnimationEventManager>();
    relay.linkToSceneObject = node;
    // The event fires once a loop, and each firing flips the flag.
    animator.AddState("blink").At(0.5f, [&] { relay.AnimationEvent("TriggerAnimatorBoolean"); }).Lasting(1).Loop();

    RunSeconds(1);
    EXPECT_TRUE(animator.GetBool("is_ON"));
    // An event getting through in this second would have flipped the flag back to false.
    auto& silencer = node.Add<RuntimeDeleteEventsAnimations>();
    silencer.animator = animator;
    RunSeconds(1);
    EXPECT_TRUE(animator.GetBool("is_ON"));
    silencer.DestroyComponentNow();
    RunSeconds(1);
    EXPECT_FALSE(animator.GetBool("is_ON"));
}

} // namespace
} // namespace gm
