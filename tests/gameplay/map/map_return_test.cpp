// What the map shows on the way back from a level, once.

#include "engine/animation/animator.h"
#include "engine/ui/picture.h"
#include "gameplay/map/briefing/map_ui_brieffing_parts.h"
#include "gameplay/map/map_test.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"

namespace gm {
namespace {

class MapReturn : public MapTest {};

TEST_F(MapReturn, ACompletedLevelGetsItsConfettiAndItsLookOnce) {
    Win(1, 1);
    // The flag asks for the animation and LastLoad names the level the player comes back from. The
    // map clears the flag as it plays, which is why the second visit below has no confetti.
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
    // The item is fetched again, since the one above belonged to the scene before the reload.
    EXPECT_FALSE(planet().GetLevel_ItemByPackAndLevel(1, 1)->CarConnector->FindChild("GFX_confeti"));
}

TEST_F(MapReturn, ABoxWonOnTheLevelPopsUpOnce) {
    Progress::levels().BoxOnLevel_AnimationNeedShow = true;
    Progress::levels().BoxOnLevel_Type = GiftBoxesConfig::GiftBox::GiftBox_Type::Silver;
    OpenMap();
    // Read anew after each OpenMap for the same reason: the pop-up belongs to the loaded scene.
    const Map_UI_GiftBox_Presentation& popUp = *Map_UI_GiftBox_Presentation::Instance();
    EXPECT_TRUE(popUp.IsShown());
    EXPECT_FALSE(Progress::levels().BoxOnLevel_AnimationNeedShow);
    OpenMap();
    EXPECT_FALSE(Map_UI_GiftBox_Presentation::Instance()->IsShown());
}

TEST_F(MapReturn, TheRingOfTheLastLevelMovesFromWhereItWasToWhereItIs) {
    // Opened by hand, because Win would fill in all the stages and leave no partial ring to look
    // at.
    record(1, 1).Locked = false;
    record(1, 1).StageCurrent = 2;
    record(1, 1).IsProgressAnimated = false;
    OpenMap();
    const Map_Level_Item& item = *planet().GetLevel_ItemByPackAndLevel(1, 1);
    EXPECT_TRUE(record(1, 1).IsProgressAnimated);
    // RingValue gives the degrees still to do: 2 of 5 leaves 3/5 of 360, which is 216; 0 of 4
    // leaves the whole 360; 1 of 4 leaves 270. The fill checked below is the opposite share, the
    // part done.
    EXPECT_FLOAT_EQ(Map_Level_Item::RingValue(2, 5), 216);
    EXPECT_FLOAT_EQ(Map_Level_Item::RingValue(0, 4), 360);
    EXPECT_FLOAT_EQ(Map_Level_Item::RingValue(1, 4), 270);
    RunSeconds(2.5f);
    EXPECT_NEAR(item.SpriteProgress->FillAmount(), 0.4f, 0.01f) << "two of five stages done";
}

// The briefing opens on the level just completed and plays its last stage into place; another level pressed before
// that is over shows its own rows and stars, with none of the completed level's badge and bonus marks.
TEST_F(MapReturn, AnotherLevelPressedDuringTheStageChangeShowsOnlyItsOwn) {
    Win(1, 1);
    record(1, 1).StageNextAnim = true;
    record(1, 2).StageCurrent = 1;
    record(1, 2).StarsCurrent = 1;
    Progress::levels().LastLoad_Pack = Progress::levels().LastLoad_Level = 1;
    // OpenMap is not used, as its extra second would let the stage change run on before the other
    // level is pressed.
    Game::LoadScene(Game::Scenes::Map, Game::GameState::Map);
    ASSERT_TRUE(RunUntilScene("map_v2"));
    ASSERT_TRUE(RunUntil([] { return map().UI->Brieffing->IsShowed(); }));
    RunSeconds(0.3f);
    map().OnLevelPress(1, 2);
    // Long enough for any late step of the interrupted change to come due and show itself on the
    // wrong level.
    RunSeconds(3);

    const Map_UI_Brieffing& briefing = *ui().Brieffing;
    EXPECT_FALSE(briefing.Complete_Animator->node().Parent()->IsActiveSelf());
    int lit = 0;
    // A star counts only when it is both switched on and lit; the condition adds 1 or 0.
    for (const Ref<Map_UI_Brieffing_TopStars_Star>& star : briefing.TopStars->Stars)
        lit += star->node().IsActiveSelf() && star->IsLit();
    EXPECT_EQ(lit, 1);
    // StageCurrent is 1, so the first stage is behind the player and the row at index 1 is the one
    // to play.
    const Map_UI_Brieffing_Mission& second = *briefing.Missions[1];
    EXPECT_TRUE(second.StateAnimator->GetBool("is_ACTIVE"));
    EXPECT_FALSE(second.StateAnimator->GetBool("is_COMPLETE"));
    EXPECT_FALSE(second.StateAnimator->GetBool("is_RELOCATE"));
    for (const Ref<Map_UI_Brieffing_Mission>& row : briefing.Missions)
        EXPECT_FALSE(row->bonusMission_placeholderGO->IsActiveSelf());
}

} // namespace
} // namespace gm
