// The marks on the map's buttons and places follow what waits for the player: a rocket part, a gift box, the cinema.

#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/panels/map_ui_markers_controller.h"
#include "gameplay/save/progress_cinema.h"
#include "gameplay/tutorial/map_cinema_marker.h"

namespace gm {
namespace {

using Box = GiftBoxesConfig::GiftBox::GiftBox_Type;

class MapMarkers : public MapTest {
protected:
    // Found on a level, presented on the map, not fitted yet.
    static void FindPart(int id) {
        Progress::Game::RocketPart& part = *Progress::game().GetRocketPart(id);
        part.IsFound = part.IsAnimateOnMap = true;
    }
    static Map_UI_MarkersController& marks() { return *map().markersController; }
    static bool Lit(const Ref<Node>& marker) { return marker->IsActiveSelf(); }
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
    ASSERT_EQ(silver.KeyUnlock, GiftBoxesConfig::GiftBox::TypeKeyUnlock::Silver);
    Progress::Game& game = Progress::game();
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
    RunSeconds(1.2f);
    EXPECT_FALSE(Lit(marks().markerGiftBoxGO)) << "a golden key does not open a silver box";

    game.SilverKeys = 1;
    RunSeconds(1.2f);
    EXPECT_TRUE(Lit(marks().markerGiftBoxGO)) << "followed within a second";
    marks().ReInit();
    EXPECT_FALSE(Lit(marks().markerBtnGarageGO));
}

TEST_F(MapMarkers, TheTutorialKeepsTheMarksAsTheyAreUnlessItWasSkipped) {
    OpenMap();
    Progress::game().Tutorial_StateID = 3;
    marks().OffAll();
    FindPart(2);
    marks().ReInit();
    EXPECT_FALSE(Lit(marks().markerBtnLocationGO));
    Progress::game().isSkippedTutorial = true;
    marks().ReInit();
    EXPECT_TRUE(Lit(marks().markerBtnLocationGO));
}

TEST_F(MapMarkers, TheCinemaStandsOnceLevelFiveHasAStarAndMarksAPanelToTake) {
    OpenMap();
    EXPECT_FALSE(cinema().CinemaOnGO->IsActiveSelf());

    Progress::cinema().CheckProgress(); // its first panel opens at once
    Progress::levels().GetLevel(1, 5)->StarsCurrent = 1;
    OpenMap();
    EXPECT_TRUE(cinema().CinemaOnGO->IsActiveSelf());
    RunFrames(Map_Cinema_Marker::kFramesBetweenChecks + 1);
    EXPECT_TRUE(Lit(cinema().Marker));
    EXPECT_TRUE(Lit(marks().markerCinemaGO)) << "the places' cinema follows the building";
    EXPECT_TRUE(Lit(marks().markerBtnLocationGO));
}

} // namespace
} // namespace gm
