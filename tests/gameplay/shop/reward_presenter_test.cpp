#include "content/kit/ui/kit.h"
#include "content/panels/map/map_panels.h"
#include "content/panels/shop/shop_panels.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/sound/sound_emitter.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/gift_boxes/card_car_projector.h"
#include "gameplay/shop/gift_boxes/cards_openner_video.h"
#include "gameplay/shop/gift_boxes/gift_boxes_ui_take_panel.h"
#include "gameplay/shop/gift_boxes/reward_gift_box.h"
#include "gameplay/shop/gift_boxes/stand_rewards_cars.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_anim.h"
#include "gameplay/shop/ui_top_pane.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Type = RewardUnboxingController::RewardType;
using Box = RewardUnboxingController::BoxType;

// A bare scene with a presenter whose golden box always holds 10 rubies, 5 alloy and a golden key.
class RewardPresenter : public GameTest {
protected:
    RewardPresenter() {
        auto& golden =
            const_cast<GiftBoxesConfig::GiftBox&>(*GiftBoxesConfig::instance().GetGiftBoxByType(Box::Golden));
        golden.MinCountReward = 3;
        golden.MaxCountReward = 4;
        golden.Rewards = {Always(Type::Ruby, 10), Always(Type::Alloy, 5), Always(Type::GoldenKeys, 1)};
        presenter = Node::Create("presenter").Add<RewardUnboxingController>();
        const Template pane("top pane", [](Node& root) { map_panels::BuildTopPane(ui::Screen(root)); });
        topPane = pane.Instantiate().GetInChildren<UI_TopPane>();
        RunFrames();
    }

    static GiftBoxesConfig::GiftBox::Reward Always(Type type, int count) {
        GiftBoxesConfig::GiftBox::Reward reward;
        reward.type = type;
        reward.MinCount = reward.MaxCount = count;
        reward.IsAnyWay = true;
        return reward;
    }

    // Waits for the next reward to reach the stage, then taps twice as an impatient thumb does.
    void DoubleTap() {
        ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
        presenter->TakeRewardPress(true);
        presenter->TakeRewardPress(true);
    }

    bool RunUntilClosed() {
        return RunUntil([] { return !RewardUnboxingController::IsPresenting(); });
    }

    Progress::Game& game = Progress::game();
    Ref<RewardUnboxingController> presenter;
    Ref<UI_TopPane> topPane;
};

TEST_F(RewardPresenter, ABoxCreditsEachRewardOnceHoweverFastItIsTapped) {
    const int rubies = game.Currency;
    game.GiftBoxes.Add(Box::Golden);
    presenter->ShowUnboxing();
    presenter->ShowUnboxing(); // a second press while it opens
    EXPECT_TRUE(game.GiftBoxes.empty());

    DoubleTap();
    EXPECT_EQ(presenter->RewardsLeft(), 2);
    DoubleTap();
    DoubleTap();
    ASSERT_TRUE(RunUntilClosed());
    presenter->TakeRewardPress(true);

    EXPECT_EQ(game.Currency, rubies + 10);
    EXPECT_EQ(game.Alloy, 5);
    EXPECT_EQ(game.GoldenKeys, 1);
    EXPECT_EQ(game.CountUnboxedGiftBoxes, 1);
}

TEST_F(RewardPresenter, WhatIsLeftIsCreditedWhenTheSceneGoesMidway) {
    const int rubies = game.Currency;
    game.GiftBoxes.Add(Box::Golden);
    presenter->ShowUnboxing();
    // Gone while the box still bursts: nothing was shown, all is credited.
    RunSeconds(0.5f);
    presenter->node().DestroyNow();
    EXPECT_EQ(game.Currency, rubies + 10);
    EXPECT_EQ(game.Alloy, 5);
    EXPECT_EQ(game.GoldenKeys, 1);
    EXPECT_FALSE(RewardUnboxingController::IsPresenting());
}

TEST_F(RewardPresenter, SeveralRewardsArePresentedInTurnAndEachIsCredited) {
    int closed = 0;
    presenter->GiveAndShowRewards({{.Type = Type::GoldenKeys, .Count = 2}, {.Type = Type::SilverKeys, .Count = 3}},
                                  {.OnCloseFromColled = [&] { ++closed; }});
    // A reward asked for meanwhile waits its turn, and is not lost.
    presenter->GiveAndShowRewardResource(Type::Chems, 7, true, {.OnCloseFromColled = [&] { ++closed; }});
    for (int i = 0; i < 3; ++i)
        DoubleTap();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(game.GoldenKeys, 2);
    EXPECT_EQ(game.SilverKeys, 3);
    EXPECT_EQ(game.Chems, 7);
    EXPECT_EQ(closed, 2);
}

// 0.8 s is 48 frames: the screen is handed back, and the caller's window reopened, on the 48th after the last take.
TEST_F(RewardPresenter, ItClosesFourFifthsOfASecondAfterTheLastTake) {
    int closed = 0;
    presenter->GiveAndShowRewardResource(Type::Ruby, 5, true, {.OnCloseFromColled = [&] { ++closed; }});
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    presenter->TakeRewardPress(false);
    RunFrames(47);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(RewardUnboxingController::IsPresenting());
    RunFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(RewardUnboxingController::IsPresenting());
}

TEST_F(RewardPresenter, ARewardHandedOverWhileTheLastFliesOffIsShownAndCredited) {
    presenter->GiveAndShowRewardResource(Type::Ruby, 5, true);
    DoubleTap();
    RunSeconds(0.3f); // the presentation is closing
    presenter->GiveAndShowRewardResource(Type::Chems, 7, true);
    DoubleTap();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(game.Chems, 7);
}

TEST_F(RewardPresenter, AShownRewardIsNotCreditedAgainAndATornDownOneIsCreditedOnce) {
    presenter->ShowReward(Type::Card_UPG_Car, 4, {.Reward_CardCarID = 3});
    DoubleTap();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(Progress::cars().GetCarInfo(3)->UpgradeCards_Count, 0);

    presenter->GiveAndShowRewardResource(Type::Card_UPG_Car, 4, true, {.Reward_CardCarID = 3});
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    presenter->node().DestroyNow();
    EXPECT_EQ(Progress::cars().GetCarInfo(3)->UpgradeCards_Count, 4);
}

TEST_F(RewardPresenter, CallbacksOfAGiftBoxRewardNeverRunAtTheEndOfALaterPresentation) {
    int taken = 0, closed = 0;
    presenter->GiveAndShowRewardGiftBox(
        Box::Silver, 1, {.OnCloseFromColled = [&] { ++closed; }, .OnTakeRewardFromColled = [&] { ++taken; }});
    EXPECT_EQ(game.GiftBoxes.Count(), 1);
    EXPECT_EQ(taken, 1);

    presenter->GiveAndShowRewardResource(Type::Ruby, 5, true);
    DoubleTap();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(closed, 0);
}

TEST_F(RewardPresenter, TheBackKeyFindsNoWayOutDuringAPresentation) {
    presenter->GiveAndShowRewardResource(Type::Ruby, 5, true);
    EXPECT_FALSE(FindComponent<UI_TopPane>());
    DoubleTap();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_TRUE(FindComponent<UI_TopPane>());
}

// The bar comes back with the old amount and counts the reward up after its delay, as after any reward.
TEST_F(RewardPresenter, TheBarCountsTheRewardUpOnceItIsBack) {
    const int before = game.Currency;
    presenter->GiveAndShowRewardResource(Type::Ruby, 600, true);
    DoubleTap();
    ASSERT_TRUE(RunUntilClosed());
    const Label& rubies = *topPane->Currensy_Text;
    EXPECT_EQ(rubies.Text(), std::to_string(before));
    RunSeconds(topPane->TimeDelayOnAnimation + 0.5f);
    EXPECT_GT(std::stoi(rubies.Text()), before);
    EXPECT_LT(std::stoi(rubies.Text()), before + 600);
    EXPECT_TRUE(topPane->Currensy_Anim->GetBool(AnimId("is_RECALCULATE")));
    RunSeconds(1);
    EXPECT_EQ(rubies.Text(), std::to_string(before + 600));
}

TEST_F(RewardPresenter, AWaitingTutorialStepRunsOnceAsThePresentationCloses) {
    int ran = 0;
    presenter->SetTutorialEvent([&ran] { ++ran; });
    presenter->GiveAndShowRewardResource(Type::Ruby, 5, true);
    DoubleTap();
    ASSERT_TRUE(RunUntil([&] { return ran > 0; }));
    EXPECT_TRUE(RewardUnboxingController::IsPresenting()) << "it runs before the closing wait";
    ASSERT_TRUE(RunUntilClosed());
    presenter->GiveAndShowRewardResource(Type::Ruby, 5, true);
    DoubleTap();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(ran, 1);
}

// A drone and a won box stand on the stand in turn: the drone is owned on its take, the box was queued once, when won.
TEST_F(RewardPresenter, ADroneAndAWonBoxTakeTheStandInTurn) {
    Node& holder = Node::Create("stand");
    auto& stand = holder.Add<StandRewardsCarsAndEquipments>();
    stand.DronePlace = holder.AddChild("drone");
    stand.GiftBoxPlaceHolder = holder.AddChild("box");
    presenter->StandCarsAndEquipmentSystem = stand;
    game.GiftBoxes.Add(Box::Silver);

    presenter->GiveAndShowRewards({{.Type = Type::Drone, .Value = 2}, RewardEntry::WonBox(Box::Silver)});
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    EXPECT_TRUE(stand.DronePlace->IsActiveSelf());
    EXPECT_EQ(stand.DronePlace->ChildCount(), 1) << "the drone's model";
    EXPECT_EQ(stand.GiftBoxPlaceHolder->ChildCount(), 0);
    DoubleTap();
    EXPECT_TRUE(Progress::drones().GetDron(2)->Buyed);
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    EXPECT_TRUE(presenter->CurrentReward()->IsWonBox());
    EXPECT_FALSE(stand.DronePlace->IsActiveSelf()) << "the drone made way for the box";
    EXPECT_EQ(stand.GiftBoxPlaceHolder->ChildCount(), 1);
    presenter->TakeRewardPress(false);
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(game.GiftBoxes.Count(), 1);
}

// The opened box bursts aloud; the same model standing on the stand, a won box on its way to the queue, keeps quiet.
TEST_F(RewardPresenter, OnlyTheOpenedBoxBurstsAloud) {
    presenter->BoxContainerTransform = Node::Create("box");
    Node& holder = Node::Create("stand");
    auto& stand = holder.Add<StandRewardsCarsAndEquipments>();
    stand.GiftBoxPlaceHolder = holder.AddChild("box");
    game.GiftBoxes.Add(Box::Golden);

    presenter->ShowUnboxing();
    stand.ShowGiftBoxRewardByType(Box::Golden);
    RunFrames();
    ASSERT_EQ(presenter->BoxContainerTransform->ChildCount(), 1);
    ASSERT_EQ(stand.GiftBoxPlaceHolder->ChildCount(), 1);
    const auto opened = presenter->BoxContainerTransform->Child(0).Get<RewardGiftBox>();
    const auto shelved = stand.GiftBoxPlaceHolder->Child(0).Get<RewardGiftBox>();
    ASSERT_TRUE(opened && opened->see_GiftBoxOpen && shelved && shelved->see_GiftBoxOpen);
    EXPECT_TRUE(opened->see_GiftBoxOpen->IsPlaying());
    EXPECT_FALSE(shelved->see_GiftBoxOpen->IsPlaying());
}

// A card comes as a sealed pack that opens to its car's card; the packs keep their objects in step every frame.
TEST_F(RewardPresenter, ACardPackOpensToItsCard) {
    Node& holder = Node::Create("projector");
    auto& projector = holder.Add<CardCarProjectorSystem>();
    auto& opener = holder.Add<Cards_Openner_video>();
    const Ref<Node> sealed = holder.AddChild("sealed"), open = holder.AddChild("open");
    opener.Packs = {{.On = true, .List = {sealed}}, {.On = false, .List = {open}}};
    projector.Opener = opener;
    RunFrames();
    EXPECT_EQ(opener.PackCount(), 2);
    EXPECT_EQ(opener.ObjectCount(), 2);

    projector.ShowCarByCarID(3);
    RunFrames();
    EXPECT_TRUE(sealed->IsActiveSelf());
    EXPECT_FALSE(open->IsActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(sealed->IsActiveSelf());
    EXPECT_TRUE(open->IsActiveSelf());
    sealed->SetActive(true); // anything else that touches a pack is undone
    RunFrames();
    EXPECT_FALSE(sealed->IsActiveSelf());
}

// On the game's own stage the box rocks, bursts and hands out its rewards, and every animator has what it is asked for.
TEST_F(RewardPresenter, TheRealStageOpensABoxWithoutAWarning) {
    std::vector<std::string> warnings;
    const LogSubscription listening([&](const LogEntry& entry) {
        if (entry.Kind == LogKind::Warning)
            warnings.push_back(entry.Text);
    });
    presenter = Templates::Load(kRewardPresenterTemplate).Instantiate().Get<RewardUnboxingController>();
    ASSERT_TRUE(presenter);
    RunFrames();
    game.GiftBoxes.Add(Box::Golden);
    presenter->ShowUnboxing();
    for (int i = 0; i < 3; ++i)
        DoubleTap();
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(game.GoldenKeys, 1);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

// On the game's own stage a card moves aside for its projector and its count goes clear of it, below its corner;
// the next reward brings the count back beside it.
TEST_F(RewardPresenter, ACardsCountStandsClearOfTheCard) {
    constexpr Vec2 kCardHalf{0.5f, 0.66f}; // the card's model on the stage, in units
    presenter = Templates::Load(kRewardPresenterTemplate).Instantiate().Get<RewardUnboxingController>();
    ASSERT_TRUE(presenter);
    RunFrames();
    const Ref<Node> count = presenter->TextMesh_Count->node();
    const Vec3 beside = count->Position();
    presenter->GiveAndShowRewards(
        {{.Type = Type::Card_UPG_Car, .Count = 3, .Value = 2}, {.Type = Type::Ruby, .Count = 50}});
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    RunSeconds(0.5f);
    EXPECT_TRUE(presenter->RewardAnimator->IsIn(AnimId("card")));
    const Vec3 off = count->Position() - presenter->RewardParentTransform->Position();
    EXPECT_TRUE(std::abs(off.x) > kCardHalf.x || std::abs(off.y) > kCardHalf.y) << "the count stood over the card";
    presenter->TakeRewardPress(false);
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() && presenter->CurrentReward()->Type == Type::Ruby; }));
    RunSeconds(0.5f);
    EXPECT_NEAR(Distance(count->Position(), beside), 0, 0.01f);
}

// The real stage, its stands and its camera.
class RewardStage : public RewardPresenter {
protected:
    RewardStage() {
        presenter = Templates::Load(kRewardPresenterTemplate).Instantiate().Get<RewardUnboxingController>();
        RunFrames();
    }

    static bool On(const Ref<Node>& node) { return node && node->IsActive(); }
    template <class T>
    static bool On(const Ref<T>& component) {
        return component && component->node().IsActive();
    }
    bool Filming() const {
        const auto camera = presenter->InterriorGO->GetInChildren<Camera>(Include::Inactive);
        return camera && camera->IsLive();
    }
};

// A won car drives straight onto its stand, its own model and no other; its name comes half a second later.
TEST_F(RewardStage, AWonCarStandsOnTheStandWithItsNameAMomentLater) {
    constexpr int kCar = 3;
    presenter->GiveAndShowRewardCar(kCar);
    ASSERT_TRUE(presenter->CurrentReward());
    EXPECT_EQ(presenter->CurrentReward()->Type, Type::Car);
    const auto& stand = *presenter->StandCarsAndEquipmentSystem;
    EXPECT_EQ(stand.txtProCarName->Text(), "");
    RunSeconds(0.4f);
    EXPECT_EQ(stand.txtProCarName->Text(), "");
    EXPECT_FALSE(stand.animator->GetBool(AnimId(shop_anim::kIsOn)));
    RunSeconds(0.2f);
    EXPECT_EQ(stand.txtProCarName->Text(), Localize(CarsData::Instance().GetCarData(kCar)->Name));
    EXPECT_TRUE(stand.animator->GetBool(AnimId(shop_anim::kIsOn)));
    for (const ObjectAndID& entry : stand.CarsGO_and_IDs) {
        SCOPED_TRACE(entry.ID);
        EXPECT_EQ(entry.Object->IsActiveSelf(), entry.ID == kCar);
        EXPECT_EQ(entry.Object->ChildCount() > 0, entry.ID == kCar) << "only a shown car's model is made";
    }
    EXPECT_TRUE(On(presenter->StandCarsAndEquipmentSystem));
    EXPECT_TRUE(On(presenter->InterriorGO));
    EXPECT_TRUE(Filming());
    EXPECT_FALSE(On(presenter->StandUnboxing));
    EXPECT_FALSE(On(presenter->CardCarProjectorSystem));
    EXPECT_FALSE(On(presenter->StandGiftBoxesGO));
}

// A card's car turns in the projector beside it, under its name; the next reward puts the projector away.
TEST_F(RewardStage, ACardsCarIsProjectedUntilTheNextReward) {
    constexpr int kCar = 4;
    presenter->GiveAndShowRewards({{.Type = Type::Card_UPG_Car, .Count = 3, .Value = kCar}, {.Type = Type::Ruby}});
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    RunSeconds(1);
    const auto& projector = *presenter->CardCarProjectorSystem;
    EXPECT_TRUE(On(presenter->CardCarProjectorSystem));
    for (const CardCarProjectorSystem::CarFolder& folder : projector.CarsFolders) {
        SCOPED_TRACE(folder.CarID);
        EXPECT_EQ(folder.Object->IsActive(), folder.CarID == kCar);
    }
    EXPECT_TRUE(On(projector.Text3DCarName));
    EXPECT_EQ(projector.Text3DCarName->Text(), Localize(CarsData::Instance().GetCarData(kCar)->Name));
    EXPECT_EQ(presenter->RewardParentTransform->ChildCount(), 1) << "the card's own model";

    presenter->TakeRewardPress(false);
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() && presenter->CurrentReward()->Type == Type::Ruby; }));
    EXPECT_FALSE(On(presenter->CardCarProjectorSystem));
    EXPECT_EQ(presenter->RewardParentTransform->ChildCount(), 1) << "the ruby's model";
}

// A box of three says how many are still to come, and the last leaves only the take button to close it.
TEST_F(RewardStage, ABoxOfThreeCountsDownToItsTakeButton) {
    game.GiftBoxes.Add(Box::Golden);
    presenter->ShowUnboxing();
    const GiftBoxes_UI_TakePanel& panel = *presenter->UI_TakePanel;
    for (const char* left : {"2 MORE LEFT", "1 MORE LEFT", ""}) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
        RunFrames();
        const bool last = std::string_view(left).empty();
        EXPECT_EQ(panel.Text_X_MoreLeft->node().IsActiveSelf(), !last);
        if (!last)
            EXPECT_EQ(panel.Text_X_MoreLeft->Text(), left);
        EXPECT_EQ(panel.TapZone_Btn->node().IsActiveSelf(), !last);
        EXPECT_TRUE(panel.BtnTake->node().IsActive());
        presenter->TakeRewardPress(!last);
    }
    EXPECT_TRUE(RunUntilClosed());
}

// A won box stands on the car stand while the unboxing stand is away; the box there is open again for the next reward.
TEST_F(RewardStage, TheBoxIsOpenForTheRewardAfterAWonBox) {
    game.GiftBoxes.Add(Box::Silver);
    presenter->GiveAndShowRewards({RewardEntry::WonBox(Box::Silver), {.Type = Type::Ruby, .Count = 5}});
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    EXPECT_FALSE(On(presenter->StandUnboxing));
    presenter->TakeRewardPress(false);
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() && presenter->CurrentReward()->Type == Type::Ruby; }));
    RunSeconds(0.5f);
    ASSERT_EQ(presenter->BoxContainerTransform->ChildCount(), 1);
    const auto box = presenter->BoxContainerTransform->Child(0).Child(0).Get<Animator>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->IsIn(AnimId("burst")));
}

// The stage and its camera are there from the first step of a presentation to its close, and gone after.
TEST_F(RewardStage, TheStageIsFilmedOnlyWhileARewardIsShown) {
    EXPECT_FALSE(Filming());
    presenter->GiveAndShowRewardResource(Type::Alloy, 12, true);
    EXPECT_TRUE(Filming());
    EXPECT_TRUE(On(presenter->StandUnboxing));
    EXPECT_FALSE(On(presenter->StandCarsAndEquipmentSystem));
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }));
    EXPECT_EQ(presenter->TextMesh_Count->Text(), "12");
    EXPECT_EQ(presenter->RewardParentTransform->ChildCount(), 1);
    presenter->TakeRewardPress(false);
    ASSERT_TRUE(RunUntilClosed());
    EXPECT_EQ(game.Alloy, 12);
    EXPECT_FALSE(Filming());
    EXPECT_FALSE(On(presenter->StandUnboxing));
}

// The take panel comes up first and its buttons a frame later; closed within that frame, it stays closed.
TEST_F(RewardPresenter, TheTakeButtonsComeAFrameAfterTheirPanel) {
    presenter = Templates::Load(kRewardPresenterTemplate).Instantiate().Get<RewardUnboxingController>();
    ASSERT_TRUE(presenter);
    RunFrames();
    GiftBoxes_UI_TakePanel& panel = *presenter->UI_TakePanel;
    presenter->StandUnboxing->SetActive(true); // the stage, as while a box is opened
    for (const bool closeAtOnce : {false, true}) {
        SCOPED_TRACE(closeAtOnce);
        panel.Show();
        EXPECT_TRUE(panel.Panel->IsActiveSelf());
        EXPECT_FALSE(panel.BtnTake->node().IsActiveSelf());
        EXPECT_FALSE(panel.TapZone_Btn->node().IsActiveSelf());
        if (closeAtOnce)
            panel.Hide();
        RunFrames();
        EXPECT_EQ(panel.BtnTake->node().IsActiveSelf(), !closeAtOnce);
        EXPECT_EQ(panel.TapZone_Btn->node().IsActiveSelf(), !closeAtOnce);
        EXPECT_EQ(panel.GridResources->IsActiveSelf(), !closeAtOnce);
        panel.Hide();
    }
}

// The take button stands as high over the screen's foot as the results' own, not down at its edge.
TEST_F(RewardPresenter, TheTakeButtonStandsWellAboveTheScreensFoot) {
    presenter = Templates::Load(kRewardPresenterTemplate).Instantiate().Get<RewardUnboxingController>();
    ASSERT_TRUE(presenter);
    RunFrames();
    presenter->GiveAndShowRewards({{.Type = Type::Ruby, .Count = 50}});
    ASSERT_TRUE(RunUntil([&] { return presenter->UI_TakePanel->BtnTake->node().IsActive(); }));
    RunSeconds(1); // its rise
    const Ref<Canvas> canvas = presenter->UI_TakePanel->node().GetInParents<Canvas>();
    ASSERT_TRUE(canvas);
    const Rect take = presenter->UI_TakePanel->BtnTake->node().Get<Widget>()->ScreenRect();
    EXPECT_GT(take.Min.y, canvas->Size().y * canvas->Scale() / 8) << "its foot, in pixels from the screen's";
}

// An empty queue opens nothing, and leaves no empty stage over the scene.
TEST_F(RewardStage, AnEmptyQueueOpensNothing) {
    presenter->ShowUnboxing();
    EXPECT_FALSE(RewardUnboxingController::IsPresenting());
    EXPECT_FALSE(Filming());
}

} // namespace
} // namespace gm
