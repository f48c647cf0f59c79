/*
 * Tests that the garage's row of gift boxes follows the queue in the saved progress. The fixture
 * fills the queue before it builds the stand; the tests then take boxes from the queue and let
 * time run, without telling the row, which has to notice by itself. Timed steps look at the row in
 * mid-slide and again once it is rebuilt.
 */
#include "content/panels/shop/shop_panels.h"
#include "engine/animation/animator.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/gift_boxes/gift_boxes_controller.h"
#include "gameplay/shop/gift_boxes/reward_gift_box.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

class GiftBoxStand : public GameTest {
protected:
    GiftBoxStand() {
        // Five boxes for four places: the fifth has to stay out of the count until one ahead of it
        // goes.
        for (Box box : {Box::Golden, Box::Silver, Box::Silver, Box::Golden, Box::Silver})
            Progress::game().GiftBoxes.Add(box);
        row = shop_panels::AddGiftBoxStand(Node::Create("garage"), {}).Get<GiftBoxesController>();
        RunFrames(2);
    }

    // The box's Animator lies two levels below its place: place, then the copy, then the copy's
    // first child. Null when the place is empty or its copy has no child; `place` runs from 0 to
    // 3.
    Ref<Animator> BoxAt(int place) const {
        const Ref<Node> holder = row->TransformsGiftBoxes[std::size_t(place)];
        if (holder->ChildCount() == 0 || holder->Child(0).ChildCount() == 0)
            return nullptr;
        return holder->Child(0).Child(0).Get<Animator>();
    }

    Ref<GiftBoxesController> row;
};

// The row's boxes are the kinds' own models, placed without the sound of their opening, which is the stage's.
TEST_F(GiftBoxStand, TheRowShowsFourBoxesOnlyTheHeadWaitsAndItFollowsTheQueue) {
    EXPECT_EQ(row->BoxesShown(), 4);
    for (int place = 0; place < 4; ++place) {
        ASSERT_TRUE(BoxAt(place)) << place;
        EXPECT_EQ(BoxAt(place)->GetBool(AnimId("is_AWAITS")), place == 0) << place;
        const Node& copy = row->TransformsGiftBoxes[std::size_t(place)]->Child(0);
        EXPECT_TRUE(copy.Get<RewardGiftBox>()) << place;
        EXPECT_FALSE(copy.Get<SoundEmitter>()) << place;
    }
    // Two go at once, which leaves 5 - 2 = 3 boxes and the last place bare.
    Progress::game().GiftBoxes.RemoveAt(0);
    Progress::game().GiftBoxes.RemoveAt(0);
    RunFrames(2);
    EXPECT_EQ(row->BoxesShown(), 3);
    EXPECT_FALSE(BoxAt(3));
}

// The head box opened leaves the row: the others slide up a place each before the row is rebuilt, with the fifth
// box coming in at the back.
TEST_F(GiftBoxStand, TheRowMovesOnByOneWhenTheHeadBoxIsOpened) {
    const Vec3 headSpot = row->TransformsGiftBoxes[0]->Position();
    Progress::game().GiftBoxes.RemoveAt(0);
    RunFrames(2);
    EXPECT_TRUE(row->AnimatorGiftBoxes->IsIn(AnimId("slide_2")));
    // Long enough for place 1 to reach the head's spot, yet short of the rebuild, so the opened
    // box is still at place 0.
    RunSeconds(0.45f);
    EXPECT_NEAR(Distance(row->TransformsGiftBoxes[1]->Position(), headSpot), 0, 0.05f);
    EXPECT_EQ(row->TransformsGiftBoxes[0]->ChildCount(), 1) << "the opened box stays until the others stand";
    // By now the row is rebuilt: the places are back at their own spots and full size, and the
    // four boxes left in the queue fill them.
    RunSeconds(0.5f);
    EXPECT_EQ(row->BoxesShown(), 4);
    EXPECT_EQ(row->OffsetIndex, 0);
    EXPECT_NEAR(Distance(row->TransformsGiftBoxes[0]->Position(), headSpot), 0, 1e-4f);
    EXPECT_NEAR(row->TransformsGiftBoxes[0]->LocalScale().x, 1, 1e-4f);
    EXPECT_TRUE(BoxAt(0)->GetBool(AnimId("is_AWAITS")));
}

// The last box opened leaves an empty stand, with nothing left over at the back.
TEST_F(GiftBoxStand, TheLastBoxOpenedLeavesTheStandEmpty) {
    // Takes from behind the head, so the head box itself stays the same until it is opened below.
    while (Progress::game().GiftBoxes.Count() > 1)
        Progress::game().GiftBoxes.RemoveAt(1);
    RunFrames(2);
    ASSERT_EQ(row->BoxesShown(), 1);
    Progress::game().GiftBoxes.RemoveAt(0);
    RunSeconds(1);
    EXPECT_EQ(row->BoxesShown(), 0);
    for (const Ref<Node>& place : row->TransformsGiftBoxes) {
        EXPECT_EQ(place->ChildCount(), 0);
        EXPECT_NEAR(place->LocalScale().x, 1, 1e-4f);
    }
}

TEST_F(GiftBoxStand, TheDroneHammersWhileAPickLockRunsAndIsDoneAfter) {
    Progress::game().IsPickLockingCurrentGiftBox = true;
    row->ReInit();
    EXPECT_TRUE(row->AnimatorMindDrone->GetBool(AnimId("is_UNBOXING")));
    // The saved flag is still true here, so it is this call that stops the hammering.
    row->StartAnim_DONE_MindDrone(true);
    EXPECT_FALSE(row->AnimatorMindDrone->GetBool(AnimId("is_UNBOXING")));
    EXPECT_TRUE(row->AnimatorMindDrone->GetBool(AnimId("is_DONE")));
}

} // namespace
} // namespace gm
