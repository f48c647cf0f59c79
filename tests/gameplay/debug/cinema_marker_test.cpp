// The cinema building on the map, as the cheat row "Open Cinema" switches it on.

#include "gameplay/save/progress_cinema.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/tutorial/map_cinema_marker.h"
#include "support/game_test.h"

namespace gm {
namespace {

class CinemaMarker : public GameTest {
protected:
    Map_Cinema_Marker& MakeBuilding() {
        Node& node = Node::Create("cinema");
        node.SetActive(false);
        Map_Cinema_Marker& building = node.Add<Map_Cinema_Marker>();
        building.Marker = node.AddChild("marker");
        building.CinemaOnGO = node.AddChild("building");
        node.SetActive(true);
        return building;
    }
};

TEST_F(CinemaMarker, TheBuildingOpensWithAStarOnLevelFiveAndMarksAPanelThatCanBeTaken) {
    Progress::cinema().CheckProgress(); // a drawn line, its first panel open at once
    Map_Cinema_Marker& locked = MakeBuilding();
    EXPECT_FALSE(locked.CinemaOnGO->IsActiveSelf());
    RunFrames(Map_Cinema_Marker::kFramesBetweenChecks + 1);
    EXPECT_FALSE(locked.Marker->IsActiveSelf()) << "a locked building marks nothing";

    Progress::levels().GetLevel(1, 5)->StarsCurrent = 1;
    locked.TryEnableCinema();
    EXPECT_TRUE(locked.CinemaOnGO->IsActiveSelf());
    EXPECT_FALSE(locked.Marker->IsActiveSelf());
    RunFrames(Map_Cinema_Marker::kFramesBetweenChecks + 1);
    EXPECT_TRUE(locked.Marker->IsActiveSelf());

    // Every panel taken: nothing is left to mark.
    Progress::cinema().CollectedPanelsCount = Progress::Cinema::kPanelCount;
    EXPECT_FALSE(locked.IsHaveMarker());
    EXPECT_FALSE(locked.Marker->IsActiveSelf());

    // Once the tutorial holds the building, its marker stays off.
    Progress::cinema().CollectedPanelsCount = 0;
    locked.SetTutorial();
    EXPECT_FALSE(locked.IsHaveMarker());
}

} // namespace
} // namespace gm
