#include "content/panels/shop/shop_panels.h"
#include "engine/animation/animator.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/gift_boxes/gift_boxes_controller.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

class GiftBoxStand : public GameTest {
protected:
    GiftBoxStand() {
        for (Box box : {Box::Golden, Box::Silver, Box::Silver, Box::Golden, Box::Silver})
            Progress::game().GiftBoxes.Add(box);
        row = shop_panels::AddGiftBoxStand(Node::Create("garage"), {}).Get<GiftBoxesController>();
        RunFrames(2);
    }

    Ref<Animator> BoxAt(int place) const {
        const Ref<Node> holder = row->TransformsGiftBoxes[std::size_t(place)];
        if (holder->ChildCount() == 0 || holder->Child(0).ChildCount() == 0)
            return nullptr;
        return holder->Child(0).Child(0).Get<Animator>();
    }

    Ref<GiftBoxesController> row;
};

TEST_F(GiftBoxStand, TheRowShowsFourBoxesOnlyTheHeadWaitsAndItFollowsTheQueue) {
    EXPECT_EQ(row->BoxesShown(), 4);
    for (int place = 0; place < 4; ++place) {
        ASSERT_TRUE(BoxAt(place)) << place;
        EXPECT_EQ(BoxAt(place)->GetBool(AnimId("is_AWAITS")), place == 0) << place;
    }
    Progress::game().GiftBoxes.RemoveAt(0);
    Progress::game().GiftBoxes.RemoveAt(0);
    RunFrames(2);
    EXPECT_EQ(row->BoxesShown(), 3);
    EXPECT_FALSE(BoxAt(3));
}

TEST_F(GiftBoxStand, TheDroneHammersWhileAPickLockRunsAndIsDoneAfter) {
    Progress::game().IsPickLockingCurrentGiftBox = true;
    row->ReInit();
    EXPECT_TRUE(row->AnimatorMindDrone->GetBool(AnimId("is_UNBOXING")));
    row->StartAnim_DONE_MindDrone(true);
    EXPECT_FALSE(row->AnimatorMindDrone->GetBool(AnimId("is_UNBOXING")));
    EXPECT_TRUE(row->AnimatorMindDrone->GetBool(AnimId("is_DONE")));
}

} // namespace
} // namespace gm
