/*
 * Takes the garage's gift box panel through the ways a pick-lock starts, is shortened or ends. The
 * tests change the saved game or the clock, call the panel, and read the outcome from the saved
 * game, the open button and, where they build them, the top pane's counter, the garage marker and
 * the row's drone. The fixture leaves a golden box at the head of the queue with its pick-lock
 * running; tests that need another start rewrite that state first.
 */
#include "content/kit/ui/kit.h"
#include "content/panels/map/map_panels.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/shop/gift_boxes/gift_boxes_controller.h"
#include "gameplay/shop/ui_top_pane.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

// A golden box on an hour's pick-lock, and the garage's panel for it with its open button.
class GiftBoxUnlock : public GameTest {
protected:
    GiftBoxUnlock() {
        GameConstants::instance().LevelsTimePickLocking = {};
        game.GiftBoxes.Add(Box::Golden);
        Node& root = Node::Create("panel");
        panel = root.Add<GiftBoxUnlockPanel>();
        panel->btnOpen = root.AddChild("open").Add<Button>();
        // After these frames the box's pick-lock is running, which
        // WithoutAKeyOrAPaidVideoNothingChanges relies on without calling Init itself.
        RunFrames();
    }

public:
    // Public because the case table's lambdas reach the fixture through a GiftBoxUnlock reference,
    // which gives a derived test class no access to protected members.
    bool OpenShown() const { return panel->btnOpen->node().IsActiveSelf(); }
    void Frames(int count) { RunFrames(count); }

    Progress::Game& game = Progress::game();
    Ref<GiftBoxUnlockPanel> panel;
};

TEST_F(GiftBoxUnlock, TheHeadBoxOpensByKeyByTimerAndByVip) {
    struct Case {
        const char* Name;
        void (*Unlock)(GiftBoxUnlock&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case and get
    // the fixture as their argument.
    const Case cases[] = {
        {"key",
         [](GiftBoxUnlock& t) {
             t.game.GoldenKeys = 1;
             t.panel->UnlockGiftBoxPress();
             EXPECT_EQ(t.game.GoldenKeys, 0);
         }},
        {"timer",
         [](GiftBoxUnlock& t) {
             // One second past the hour's pick-lock; the frames after it let the panel catch up
             // with the clock.
             AdvanceClock(TimeSpan::FromSeconds(3601));
             t.Frames(3);
         }},
        {"vip",
         [](GiftBoxUnlock& t) {
             t.game.VIP_Active = true;
             // No frame runs in this case, so the refresh itself has to open the box.
             t.panel->ReInit(false);
         }},
    };
    for (const auto& [name, unlock] : cases) {
        SCOPED_TRACE(name);
        // The member is a reference, so this resets the saved game the panel works on, not a copy,
        // and no key, VIP flag or opened box carries over from the case before. Init then starts
        // the new box's pick-lock.
        game = {};
        game.GiftBoxes.Add(Box::Golden);
        panel->Init(0);
        ASSERT_TRUE(game.IsPickLockingCurrentGiftBox);
        EXPECT_FALSE(OpenShown());

        unlock(*this);
        EXPECT_TRUE(game.IsUnlockedCurrentGiftBox());
        EXPECT_FALSE(game.IsPickLockingCurrentGiftBox);
        EXPECT_TRUE(OpenShown());
    }
}

// The spent key leaves the counter, and the garage points at the open button, without waiting for another screen.
TEST_F(GiftBoxUnlock, AKeyIsSeenSpentAndTheBoxReadyAtOnce) {
    game.GoldenKeys = 1;
    const Template pane("top pane", [](Node& root) { map_panels::BuildTopPane(ui::Screen(root)); });
    const Ref<UI_TopPane> counters = pane.Instantiate().GetInChildren<UI_TopPane>();
    Node& markersRoot = Node::Create("markers");
    auto& markers = markersRoot.Add<Garage_UI_MarkersController>();
    markers.GO_MarkerGiftBoxes_BtnOpen = markersRoot.AddChild("open");
    Node& garage = Node::Create("garage"); // switched off: only its interface's markers take part here
    garage.SetActive(false);
    garage.Add<Garage_Controller>().UI = garage.Add<Garage_UI>();
    garage.Get<Garage_UI>()->MarkersController = markers;
    RunFrames();
    markers.ReInit();
    // The starting point has to hold first: with the counter already at 0 or the marker already
    // on, the checks after the press would prove nothing.
    ASSERT_EQ(counters->KeysGolden_Text->Text(), "1");
    ASSERT_FALSE(markers.GO_MarkerGiftBoxes_BtnOpen->IsActiveSelf());

    panel->UnlockGiftBoxPress();
    // Checked before another frame runs, so the press itself has to refresh the marker.
    EXPECT_TRUE(markers.GO_MarkerGiftBoxes_BtnOpen->IsActiveSelf());
    RunSeconds(1.1f); // the counter counts down
    EXPECT_EQ(counters->KeysGolden_Text->Text(), "0");
}

TEST_F(GiftBoxUnlock, WithoutAKeyOrAPaidVideoNothingChanges) {
    const DateTime end = game.Time_EndPickLockGiftBox;
    panel->UnlockGiftBoxPress();
    // False stands for a video that earned nothing: neither the subtracted time nor the end may
    // move.
    panel->SkipTimerAd_Complete(false);
    EXPECT_EQ(game.GoldenKeys, 0);
    EXPECT_EQ(game.PickLockSubtractTime, 0);
    EXPECT_EQ(game.Time_EndPickLockGiftBox, end);
    EXPECT_TRUE(game.IsPickLockingCurrentGiftBox);

    panel->SkipTimerAd_Complete(true);
    EXPECT_EQ(game.PickLockSubtractTime, GameConstants::instance().SubstractTimePickLockSilverKeyForAd);
}

// A box whose pick-lock was lost (an old save) gets one from the panel, which starts the row's drone with it, once.
TEST_F(GiftBoxUnlock, APanelStartsALostPickLockOnceWithTheDroneAtWork) {
    Node& row = Node::Create("row");
    auto& boxes = row.Add<GiftBoxesController>();
    boxes.AnimatorMindDrone = &row.AddChild("drone").Add<Animator>();
    RunFrames();
    game.IsPickLockingCurrentGiftBox = false;
    // Both counts are taken after the setup, which may have raised them already, so the checks
    // below measure only what Init adds.
    const int timers = game.LevelTimePickLockingGiftBox;
    const std::size_t notes = game.LocalNotifications.size();

    panel->Init(0);
    ASSERT_TRUE(game.IsPickLockingCurrentGiftBox);
    EXPECT_EQ(game.LevelTimePickLockingGiftBox, timers + 1);
    EXPECT_EQ(game.LocalNotifications.size(), notes + 1);
    // The old size is the index of the one notification just appended.
    EXPECT_EQ(game.LocalNotifications[notes].Text, "Golden giftbox unlocked!");
    EXPECT_TRUE(boxes.AnimatorMindDrone->GetBool(AnimId("is_UNBOXING")));
    EXPECT_FALSE(OpenShown());

    // Once it runs, neither a second start nor a refresh restarts it.
    const DateTime end = game.Time_EndPickLockGiftBox;
    // Ten minutes leave the hour's pick-lock running, and a restart now would show as a later end
    // time.
    AdvanceClock(TimeSpan::FromMinutes(10));
    panel->StartPickLock();
    panel->ReInit(false);
    EXPECT_EQ(game.Time_EndPickLockGiftBox, end);
    EXPECT_EQ(game.LevelTimePickLockingGiftBox, timers + 1);

    // A VIP player's lost pick-lock opens the box at once instead.
    game.IsPickLockingCurrentGiftBox = false;
    game.VIP_Active = true;
    panel->StartPickLock();
    EXPECT_FALSE(game.IsPickLockingCurrentGiftBox);
    EXPECT_TRUE(game.IsUnlockedCurrentGiftBox());
}

TEST_F(GiftBoxUnlock, AnIndexOutsideTheQueueShowsNothing) {
    // The queue holds one box, so 0 is its only valid index: -1 lies before it, 1 just past the
    // end and 5 well beyond.
    for (int index : {-1, 1, 5}) {
        panel->Init(index);
        EXPECT_FALSE(OpenShown());
        // Nothing is checked after the press; it only has to return with an index that names no
        // box.
        panel->UnlockGiftBoxPress();
    }
    // With the queue empty, even index 0 lies outside it.
    game.GiftBoxes.RemoveAt(0);
    panel->Init(0);
    EXPECT_FALSE(OpenShown());
}

} // namespace
} // namespace gm
