// The locked panel: a road repaired with resources, a repair refused when they are short, and a level refused for
// want of stars.

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "gameplay/config/block_levels.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/map/briefing/map_ui_brieffing_locked_panel.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_test.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/purse_counter.h"
#include "gameplay/shop/map_ui_unclock_level_offer.h"
#include "gameplay/shop/ui_top_pane.h"

namespace gm {
namespace {

class MapUnlock : public MapTest {
protected:
    // 1-9 waits behind road block 1; everything before it is won.
    void OpenAtTheRoadBlock() {
        for (int level = 1; level <= 8; ++level)
            Win(1, level);
        Progress::game().Stars = 100;
        // Owned already, so that no car earned by these stars is presented over the road block.
        for (const CarsData::Car& car : CarsData::Instance().Cars) {
            if (car.UnlockType == CarsData::Car::CarUnlockType::ByStars)
                Progress::cars().GetCarInfo(car.ID)->Buyed = true;
        }
        OpenMap();
        map().OnLevelPress(1, 9);
        RunSeconds(0.5f);
    }

    static const BlockLevels::BlockLevel& block() { return *BlockLevels::Instance().GetBlockLevelByID(1); }

    static void Fund(int extra) {
        for (const auto& cost : block().ResourceToUnlocks)
            *Held(Progress::game(), cost.ResourceType) = cost.Count + extra;
    }
};

// The block itself is ground to a tap: the briefing goes, whatever it showed.
TEST_F(MapUnlock, ATapOnTheRoadBlockClosesTheBriefing) {
    OpenAtTheRoadBlock();
    RunSeconds(6); // the pop-up of what the stars opened goes
    ASSERT_TRUE(ui().Brieffing->IsShowed());
    const Ref<Map_Level_Block> barrier = planet().GetBlockLevelByID(1);
    planet().mapCameraRotator->RotateToTargetRotFast(barrier->BaseTransform->Rotation());
    RunFrames(2);
    const Vec3 point = Camera::Main()->WorldToScreen(barrier->node().FindChild("road_block")->Position());
    person.TapAt({point.x, point.y});
    RunFrames(2);
    EXPECT_FALSE(ui().Brieffing->IsShowed());
}

TEST_F(MapUnlock, ARepairPaysEveryCostOnceAndOpensTheRoad) {
    Fund(5);
    OpenAtTheRoadBlock();
    ASSERT_FALSE(Progress::levels().IsUnlockedLevel(1, 9));
    person.Tap("ButtonRepair");
    RunSeconds(1.5f);
    EXPECT_TRUE(Progress::levels().GetLockedBlockByID(1)->IsUnlocked);
    for (const auto& cost : block().ResourceToUnlocks)
        EXPECT_EQ(*Held(Progress::game(), cost.ResourceType), 5) << EnumName(cost.ResourceType);
    EXPECT_TRUE(Progress::levels().IsUnlockedLevel(1, 9));
    EXPECT_FALSE(planet().GetLevel_ItemByPackAndLevel(1, 9)->IsLocked);
    EXPECT_TRUE(person.CanPress("PlayLevel_But"));
}

TEST_F(MapUnlock, AShortRepairPaysNothingAndSaysWhatIsShort) {
    Fund(-1);
    OpenAtTheRoadBlock();
    person.Tap("ButtonRepair");
    RunFrames(2);
    EXPECT_FALSE(Progress::levels().GetLockedBlockByID(1)->IsUnlocked);
    for (const auto& cost : block().ResourceToUnlocks)
        EXPECT_EQ(*Held(Progress::game(), cost.ResourceType), cost.Count - 1);
    EXPECT_FALSE(person.CanPress("PlayLevel_But"));
}

// The road block's offer and the resources it asks for belong beside its level's briefing: another level pressed from
// there puts them away, and the blocked level brings them back.
TEST_F(MapUnlock, TheRepairOfferAndItsResourcesStayWithTheBlockedLevel) {
    OpenAtTheRoadBlock();
    RunSeconds(6); // the pop-up of what the stars opened goes
    const Map_UI_UnclockLevelOffer& offer = *ui().specOfferUnlockLevel;
    const Node& resources = *UI_TopPane::Instance()->Resources_Obj;
    map().OnLevelPress(1, 9);
    RunSeconds(0.5f);
    ASSERT_TRUE(offer.IsShown());
    ASSERT_TRUE(resources.IsActiveSelf());
    map().OnLevelPress(1, 5);
    RunSeconds(0.5f);
    EXPECT_FALSE(offer.IsShown());
    EXPECT_FALSE(resources.IsActiveSelf());
    map().OnLevelPress(1, 9);
    RunSeconds(0.5f);
    EXPECT_TRUE(offer.IsShown());
    EXPECT_TRUE(resources.IsActiveSelf());
}

TEST_F(MapUnlock, TooFewStarsKeepTheLevelShutAndPointToALevelWithStarsToWin) {
    for (int level = 1; level <= 2; ++level)
        Win(1, level);
    Progress::game().Stars = 2;
    ASSERT_GT(LevelsConfig::Instance().GetLevelInfo(1, 3)->StarsToOpen, 2);
    OpenMap();
    map().OnLevelPress(1, 3);
    RunSeconds(0.5f);
    EXPECT_FALSE(person.CanPress("PlayLevel_But"));
    EXPECT_FALSE(ui().Brieffing->LockedPanel->Stars_Animator->GetBool("is_COMPLETE"));
    record(1, 2).StarsCurrent = 2;
    planet().FastRotateTo(1, 9);
    person.Tap("Stars_GoTo");
    RunSeconds(2);
    // 1-2 is the first level with fewer than three stars.
    EXPECT_LT(Angle(planet().mapCameraRotator->node().Rotation(),
                    planet().GetLevel_ItemByPackAndLevel(1, 2)->node().Rotation()),
              0.5f);
}

} // namespace
} // namespace gm
