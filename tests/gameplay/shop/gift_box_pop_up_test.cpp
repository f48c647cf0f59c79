#include "engine/animation/animator.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "support/game_test.h"

namespace gm {
namespace {

using RewardType = RewardUnboxingController::RewardType;
using BoxType = Map_UI_GiftBox_Presentation::BoxType;

class GiftBoxPopUp : public GameTest {};

// A week-end may queue a box and put cards on the stage at once: the box's pop-up keeps off the stage until it is free.
TEST_F(GiftBoxPopUp, WaitsForThePresentationOnTheStage) {
    auto& presenter = Node::Create("presenter").Add<RewardUnboxingController>();
    auto& popUp = Node::Create("pop-up").Add<Map_UI_GiftBox_Presentation>();
    popUp.GiftBox_Presentation = &popUp.node().Add<Animator>();
    RunFrames();

    presenter.GiveAndShowRewardResource(RewardType::Card_UPG_Car, 3, true, {.Reward_CardCarID = 2});
    popUp.Show(BoxType::Silver);
    RunSeconds(0.5f);
    EXPECT_FALSE(popUp.IsShown()) << "over the cards";
    ASSERT_TRUE(RunUntil([&] { return presenter.CurrentReward() != nullptr; }));
    presenter.TakeRewardPress(false);
    ASSERT_TRUE(RunUntil([&] { return popUp.IsShown(); }));
    EXPECT_FALSE(RewardUnboxingController::IsPresenting());

    // With the stage free it comes at once.
    ASSERT_TRUE(RunUntil([&] { return !popUp.IsShown(); }));
    popUp.Show(BoxType::Golden);
    RunFrames(2);
    EXPECT_TRUE(popUp.IsShown());
}

} // namespace
} // namespace gm
