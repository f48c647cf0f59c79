// The gift box that waits on a won level of the planet.

#include "engine/ui/label.h"
#include "gameplay/map/briefing/map_ui_brieffing_parts.h"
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

// Its block in the briefing counts down in its own short form: each number has its letter and a blank right after it.
TEST_F(GiftBoxOnLevel, TheBriefingCountsTheBoxDownNumberAndLetterTogether) {
    AdvanceClock(TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(10));
    OpenMap();
    map().OnLevelPress(1, 2);
    RunSeconds(0.5f);
    const Map_UI_Brieffing_BoxOnMap& block = *ui().Brieffing->BoxOnMap;
    ASSERT_TRUE(block.node().IsActive());
    EXPECT_EQ(block.Timer_Text->Text(), "1H 54M ");

    struct Case {
        TimeSpan Left;
        std::string Text;
    };
    const Case cases[] = {
        {TimeSpan::FromDays(2) + TimeSpan::FromHours(5), "2D 5H "},
        {TimeSpan::FromDays(1), "1D 0H "},
        {TimeSpan::FromHours(3), "3H 0M "},
        {TimeSpan::FromSeconds(45), "0M 45S "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Map_UI_Brieffing_BoxOnMap::TimeLeftText(c.Left), c.Text);
}

} // namespace
} // namespace gm
