// The garage's gift boxes, opened by a finger: by the pick-lock's timer after a time away, by a key and by VIP.

#include "content/meta_playthrough.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_boxes.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/shop/gift_boxes/gift_boxes_controller.h"

namespace gm {
namespace {

using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

class GarageBoxes : public MetaWeek {
protected:
    // Opens the head box by the panel's open button and takes what is in it.
    void OpenHeadBox() {
        const int queued = Progress::game().GiftBoxes.Count();
        const int opened = Progress::game().CountUnboxedGiftBoxes;
        Press(GiftBoxUnlockPanel::Instance()->btnOpen);
        ASSERT_TRUE(RunUntil([] { return RewardUnboxingController::IsPresenting(); }, 3));
        TakeEverything();
        RunSeconds(1.5f);
        EXPECT_EQ(Progress::game().GiftBoxes.Count(), queued - 1);
        EXPECT_EQ(Progress::game().CountUnboxedGiftBoxes, opened + 1);
        EXPECT_EQ(GiftBoxesController::Instance()->BoxesShown(), std::min(queued - 1, 4));
    }
};

TEST_F(GarageBoxes, TheHeadBoxOpensByItsTimerAfterATimeAwayThenByAKeyThenByVip) {
    Progress::game().LevelTimePickLockingGiftBox = 100; // past the short first pick-locks
    for (Box box : {Box::Silver, Box::Silver, Box::Golden})
        Progress::game().GiftBoxes.Add(box);
    OpenGifts();
    ASSERT_TRUE(Progress::game().IsPickLockingCurrentGiftBox);
    EXPECT_FALSE(Progress::game().IsUnlockedCurrentGiftBox());

    // By the timer, while the game was closed.
    const int seconds = GiftBoxesConfig::instance().GetGiftBoxByType(Box::Silver)->TimeToTakeGiftBox;
    Progress::instance().Save();
    RestartGame(TimeSpan::FromSeconds(seconds + 60));
    PastTheTutorial();
    OpenGifts();
    ASSERT_TRUE(Progress::game().IsUnlockedCurrentGiftBox());
    OpenHeadBox();

    // By a key.
    Progress::game().SilverKeys = 1;
    GiftBoxUnlockPanel::Instance()->ReInit(false);
    Press(GiftBoxUnlockPanel::Instance()->btnUnlockByKey);
    EXPECT_EQ(Progress::game().SilverKeys, 0);
    OpenHeadBox();

    // By VIP, taken in the shop opened from the top pane, and back to the gifts.
    ASSERT_FALSE(Progress::game().IsUnlockedCurrentGiftBox());
    person.Tap("Shop_Btn");
    RunSeconds(1);
    Press(VipTile()->But);
    RunSeconds(0.5f);
    person.Back();
    RunSeconds(1);
    EXPECT_TRUE(Progress::game().VIP_Active);
    EXPECT_TRUE(Progress::game().IsUnlockedCurrentGiftBox());
    OpenHeadBox();
    EXPECT_TRUE(Progress::game().GiftBoxes.empty());
}

// The game is quit with a box half taken: what was still on its way is credited, once, and the box is gone.
TEST_F(GarageBoxes, AQuitInTheMiddleOfAnUnboxingLosesNothing) {
    using Type = GiftBoxesConfig::GiftBox::Reward::Type;
    auto& golden = const_cast<GiftBoxesConfig::GiftBox&>(*GiftBoxesConfig::instance().GetGiftBoxByType(Box::Golden));
    golden.MinCountReward = 3;
    golden.MaxCountReward = 4;
    golden.Rewards.clear();
    for (const auto& [type, count] : {std::pair{Type::Ruby, 10}, {Type::Alloy, 5}, {Type::GoldenKeys, 1}}) {
        auto& reward = golden.Rewards.emplace_back();
        reward.type = type;
        reward.MinCount = reward.MaxCount = count;
        reward.IsAnyWay = true;
    }
    Progress::game().GiftBoxes.Add(Box::Golden);
    Progress::game().SetIsUnlockedCurrentGiftBox(true);
    const int rubies = Progress::game().Currency, alloy = Progress::game().Alloy;
    const int keys = Progress::game().GoldenKeys;
    OpenGifts();
    Press(GiftBoxUnlockPanel::Instance()->btnOpen);
    const auto presenter = RewardUnboxingController::Instance();
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }, 5));
    Press(presenter->UI_TakePanel->BtnTake);
    person.Back();

    RestartGame();
    EXPECT_EQ(Progress::game().Currency, rubies + 10);
    EXPECT_EQ(Progress::game().Alloy, alloy + 5);
    EXPECT_EQ(Progress::game().GoldenKeys, keys + 1);
    EXPECT_TRUE(Progress::game().GiftBoxes.empty());
}

// The take button rises in with its panel's switch, and a fresh showing of the gifts (as a tier that gives a box
// does) puts it away.
TEST_F(GarageBoxes, TheTakeButtonComesWithItsPanelAndGoesWhenTheGiftsAreShownAfresh) {
    Progress::game().GiftBoxes.Add(Box::Golden);
    Progress::game().SetIsUnlockedCurrentGiftBox(true);
    OpenGifts();
    Press(GiftBoxUnlockPanel::Instance()->btnOpen);
    const auto presenter = RewardUnboxingController::Instance();
    ASSERT_TRUE(RunUntil([&] { return presenter->CurrentReward() != nullptr; }, 5));
    const auto seen = [&] {
        for (const Pressable& widget : FindPressables())
            if (widget.Target == &presenter->UI_TakePanel->BtnTake->node() && !widget.Covered)
                return true;
        return false;
    };
    RunSeconds(1);
    EXPECT_TRUE(seen());

    Garage_Controller::Instance()->UI->Boxes->ReInit(0);
    RunSeconds(1);
    EXPECT_FALSE(seen());
}

} // namespace
} // namespace gm
