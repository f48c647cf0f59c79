// What the map shows on the way back from a level, once.

#include "engine/ui/picture.h"
#include "gameplay/map/map_test.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"

namespace gm {
namespace {

class MapReturn : public MapTest {};

TEST_F(MapReturn, ACompletedLevelGetsItsConfettiAndItsLookOnce) {
    Win(1, 1);
    record(1, 1).LevelNextAnim = true;
    Progress::levels().LastLoad_Pack = Progress::levels().LastLoad_Level = 1;
    OpenMap();
    RunSeconds(0.6f);
    Map_Level_Item& item = *planet().GetLevel_ItemByPackAndLevel(1, 1);
    EXPECT_FALSE(record(1, 1).LevelNextAnim);
    EXPECT_EQ(item.CurrentLook(), Map_Level_Item::Look::Complete);
    EXPECT_TRUE(item.CarConnector->FindChild("GFX_confeti"));

    OpenMap();
    RunSeconds(0.6f);
    EXPECT_FALSE(planet().GetLevel_ItemByPackAndLevel(1, 1)->CarConnector->FindChild("GFX_confeti"));
}

TEST_F(MapReturn, ABoxWonOnTheLevelPopsUpOnce) {
    Progress::levels().BoxOnLevel_AnimationNeedShow = true;
    Progress::levels().BoxOnLevel_Type = GiftBoxesConfig::GiftBox::GiftBox_Type::Silver;
    OpenMap();
    const Map_UI_GiftBox_Presentation& popUp = *Map_UI_GiftBox_Presentation::Instance();
    EXPECT_TRUE(popUp.IsShown());
    EXPECT_FALSE(Progress::levels().BoxOnLevel_AnimationNeedShow);
    OpenMap();
    EXPECT_FALSE(Map_UI_GiftBox_Presentation::Instance()->IsShown());
}

TEST_F(MapReturn, TheRingOfTheLastLevelMovesFromWhereItWasToWhereItIs) {
    record(1, 1).Locked = false;
    record(1, 1).StageCurrent = 2;
    record(1, 1).IsProgressAnimated = false;
    OpenMap();
    const Map_Level_Item& item = *planet().GetLevel_ItemByPackAndLevel(1, 1);
    EXPECT_TRUE(record(1, 1).IsProgressAnimated);
    EXPECT_FLOAT_EQ(Map_Level_Item::RingValue(2, 5), 216);
    EXPECT_FLOAT_EQ(Map_Level_Item::RingValue(0, 4), 360);
    EXPECT_FLOAT_EQ(Map_Level_Item::RingValue(1, 4), 270);
    RunSeconds(2.5f);
    EXPECT_NEAR(item.SpriteProgress->FillAmount(), 0.4f, 0.01f) << "two of five stages done";
}

} // namespace
} // namespace gm
