// The marks on the map's buttons and places follow what waits for the player: a rocket part, a gift box, the cinema.

#include "engine/animation/animator.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/map_ui_markers_controller.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/shop/gift_boxes/map_giftbox_on_level.h"
#include "gameplay/tutorial/map_cinema_marker.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {
namespace {

using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

class MapMarkers : public MapTest {
protected:
    // Found on a level, presented on the map, not fitted yet.
    static void FindPart(int id) {
        // IsInstalled is not touched, so on a save where the part was never fitted it stays
        // waiting for the player.
        Progress::Game::RocketPart& part = *Progress::game().GetRocketPart(id);
        part.IsFound = part.IsAnimateOnMap = true;
    }
    static Map_UI_MarkersController& marks() { return *map().markersController; }
    static bool Lit(const Ref<Node>& marker) { return marker->IsActiveSelf(); }
    // Looked up again through the current planet on each call, so it still finds the building
    // after OpenMap has loaded the scene anew.
    static Map_Cinema_Marker& cinema() { return *planet().mapCinemaMarker->Get<Map_Cinema_Marker>(); }
};

TEST_F(MapMarkers, APartToFitLightsTheRocketAndThePlacesButton) {
    FindPart(2);
    OpenMap();
    EXPECT_TRUE(Lit(marks().markerRocketGO));
    EXPECT_TRUE(Lit(marks().markerBtnLocationGO));
    EXPECT_FALSE(Lit(marks().markerCinemaGO)) << "the cinema is not open yet";
}

TEST_F(MapMarkers, ABoxThatCanBeOpenedTakesTheGarageButtonsPlace) {
    const GiftBoxesConfig::GiftBox& silver = *GiftBoxesConfig::instance().GetGiftBoxByType(Box::Silver);
    // The key counts below mean something only while a silver box asks for a silver key, so a
    // change in the config stops the test here.
    ASSERT_EQ(silver.KeyUnlock, GiftBoxesConfig::GiftBox::TypeKeyUnlock::Silver);
    Progress::Game& game = Progress::game();
    // With no box held and none unlocked, nothing competes with the garage button, and the
    // plentiful resources below give it a reason to be lit.
    game.GiftBoxes.StoredValue().clear();
    game.SetIsUnlockedCurrentGiftBox(false);
    game.Currency = game.Alloy = game.Chems = game.Electronics = game.Energycell = 100000;
    game.Stars = 200;
    OpenMap();
    EXPECT_TRUE(Lit(marks().markerBtnGarageGO)) << "so much to buy";

    game.LevelTimePickLockingGiftBox = 99; // past the quick first ones: the pick-lock runs for minutes
    game.GiftBoxes.Add(Box::Silver);
    game.GoldenKeys = 3;
    game.SilverKeys = 0;
    // The marks are refreshed by the running map here, not by a call; 1.2 s leaves a little room
    // over the one second expected of it.
    RunSeconds(1.2f);
    EXPECT_FALSE(Lit(marks().markerGiftBoxGO)) << "a golden key does not open a silver box";

    game.SilverKeys = 1;
    RunSeconds(1.2f);
    EXPECT_TRUE(Lit(marks().markerGiftBoxGO)) << "followed within a second";
    // The gift box mark followed by itself, but the garage mark is read only after a full refresh.
    marks().ReInit();
    EXPECT_FALSE(Lit(marks().markerBtnGarageGO));
}

TEST_F(MapMarkers, TheTutorialKeepsTheMarksAsTheyAreUnlessItWasSkipped) {
    OpenMap();
    // The fixture has put the tutorial at its end, so a step in the middle is set by hand once the
    // map is open.
    Progress::game().Tutorial_StateID = tutorial::kImproveYourCar;
    // All marks start dark, so one that is lit later can only come from ReInit.
    marks().OffAll();
    FindPart(2);
    marks().ReInit();
    EXPECT_FALSE(Lit(marks().markerBtnLocationGO));
    // Only this flag differs between the two refreshes: same step, same waiting part.
    Progress::game().isSkippedTutorial = true;
    marks().ReInit();
    EXPECT_TRUE(Lit(marks().markerBtnLocationGO));
}

TEST_F(MapMarkers, TheCinemaStandsOnceLevelFiveHasAStarAndMarksAPanelToTake) {
    OpenMap();
    EXPECT_FALSE(cinema().CinemaOnGO->IsActiveSelf());

    Progress::cinema().CheckProgress(); // its first panel opens at once
    // Set directly and not through Win, so the star is all that changes: the level is not marked
    // completed and opens no others.
    Progress::levels().GetLevel(1, 5)->StarsCurrent = 1;
    OpenMap();
    EXPECT_TRUE(cinema().CinemaOnGO->IsActiveSelf());
    // The building looks for a panel only once in so many frames; one frame more than that gets
    // past a check wherever the count stood.
    RunFrames(Map_Cinema_Marker::kFramesBetweenChecks + 1);
    EXPECT_TRUE(Lit(cinema().Marker));
    EXPECT_TRUE(Lit(marks().markerCinemaGO)) << "the places' cinema follows the building";
    EXPECT_TRUE(Lit(marks().markerBtnLocationGO));
}

// The box waiting on a level stands on it in its own colour, hops every ten seconds, and goes when its time is up.
TEST_F(MapMarkers, TheBoxOnALevelShowsItsKindThereAndRemindsThePlayer) {
    Win(1, 1);
    Win(1, 2);
    Progress::Levels& levels = Progress::levels();
    levels.BoxOnLevel_Active = true;
    levels.BoxOnLevel_Pack = 1;
    levels.BoxOnLevel_Level = 2;
    levels.BoxOnLevel_Type = Box::Silver;
    levels.BoxOnLevel_StartTime = Game::timeNow();
    OpenMap();
    Map_GiftboxOnLevel& box = *planet().BoxOnMap;
    ASSERT_TRUE(box.node().IsActive());
    EXPECT_EQ(box.node().Parent(), planet().GetLevel_ItemByPackAndLevel(1, 2)->BoxConnector);
    EXPECT_TRUE(box.SilverBox->IsActiveSelf());
    EXPECT_FALSE(box.GoldBox->IsActiveSelf());

    Animator& look = *box.StateAnimator;
    // Ten seconds between hops, and half a second of slack.
    EXPECT_TRUE(RunUntil([&look] { return look.IsIn("remind"); }, 10.5f));
    EXPECT_TRUE(RunUntil([&look] { return look.IsIn("rest"); }, 1));

    // The start is moved back by the whole lifetime, so the box has already run out without hours
    // being played through.
    levels.BoxOnLevel_StartTime =
        Game::timeNow() - TimeSpan::FromHours(LevelsConfig::Instance().BoxOnMap_LifeTime_Hour);
    map().OnLevelPress(1, 2);
    RunSeconds(1.5f);
    EXPECT_FALSE(box.node().IsActiveSelf()) << "its time on the map is over";
    // The saved flag has to go with the node, or the save would still hold a box that the map no
    // longer shows.
    EXPECT_FALSE(levels.BoxOnLevel_Active);
}

} // namespace
} // namespace gm
