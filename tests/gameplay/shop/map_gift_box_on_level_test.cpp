// The gift box that waits on a won level of the planet.

#include "gameplay/map/map_test.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/gift_boxes/map_giftbox_on_level.h"

namespace gm {
namespace {

using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

class GiftBoxOnLevel : public MapTest {
protected:
    // A silver box on level 1-2, put there just now.
    GiftBoxOnLevel() {
        for (int level = 1; level <= 3; ++level)
            Win(1, level);
        Progress::game().Stars = 100;
        Progress::Levels& levels = Progress::levels();
        levels.BoxOnLevel_Active = true;
        levels.BoxOnLevel_Pack = 1;
        levels.BoxOnLevel_Level = 2;
        levels.BoxOnLevel_Type = Box::Silver;
        levels.BoxOnLevel_StartTime = Game::timeNow();
    }

    static Map_GiftboxOnLevel& box() { return *planet().BoxOnMap; }
};

TEST_F(GiftBoxOnLevel, SitsOnItsLevelInItsKindsColoursAndGoesWhenItsTimeIsUp) {
    OpenMap();
    ASSERT_TRUE(box().node().IsActive());
    EXPECT_EQ(box().node().Parent(), planet().GetLevel_ItemByPackAndLevel(1, 2)->BoxConnector);
    EXPECT_TRUE(box().SilverBox->IsActiveSelf());
    EXPECT_FALSE(box().GoldBox->IsActiveSelf());

    AdvanceClock(TimeSpan::FromHours(LevelsConfig::Instance().BoxOnMap_LifeTime_Hour));
    map().OnLevelPress(1, 2);
    RunSeconds(1.5f);
    EXPECT_FALSE(box().node().IsActive());
    EXPECT_FALSE(Progress::levels().BoxOnLevel_Active);
}

} // namespace
} // namespace gm
