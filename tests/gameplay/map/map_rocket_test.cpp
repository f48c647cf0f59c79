// The rocket on the planet follows the launch pad's work, and a part found on a level is presented once.

#include "engine/animation/animator.h"
#include "gameplay/map/map_test.h"
#include "gameplay/map/rocket/map_rocket.h"

namespace gm {
namespace {

class MapRocket : public MapTest {
protected:
    static Map_LaunchPad& pad() { return *planet().mapRocketButton->Get<Map_LaunchPad>(); }
    // Inactive nodes are searched too, because the button is switched off for a new player and
    // must still be found to check that.
    static Node& button() { return pad().node().GetInChildren<Map_RocketButton>(Include::Inactive)->node(); }
    static void Install(std::initializer_list<int> ids) {
        for (const int id : ids) {
            Progress::game().GetRocketPart(id)->IsFound = true;
            Progress::game().GetRocketPart(id)->IsInstalled = true;
        }
    }
};

TEST_F(MapRocket, ANewPlayerSeesTheWholeRocketAndNoWayToThePad) {
    // Takes back what the fixture's constructor set: before the crash has been shown, the rocket
    // is still whole.
    Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate = false;
    OpenMap();
    EXPECT_TRUE(pad().restoredRocketGO->IsActiveSelf());
    EXPECT_FALSE(pad().destroyedRocketGO->IsActiveSelf());
    EXPECT_FALSE(button().IsActiveSelf());
}

TEST_F(MapRocket, TheWreckWearsTheInstalledPartsUntilAllAreBack) {
    Install({1, 2});
    OpenMap();
    EXPECT_TRUE(pad().destroyedRocketGO->IsActiveSelf());
    // Parts 1 and 2 have to be on the wreck and the others off it, so a part shown too early fails
    // as well.
    for (const Map_LaunchPad::Part& part : pad().parts)
        EXPECT_EQ(part.partGO->IsActiveSelf(), part.id <= 2) << "part " << part.id;
    EXPECT_TRUE(button().IsActiveSelf());

    // Adds to the two already installed, which makes five. The map is opened again for the pad to
    // be set up from the new state.
    Install({3, 4, 5});
    OpenMap();
    EXPECT_TRUE(pad().restoredRocketGO->IsActiveSelf());
    EXPECT_FALSE(pad().destroyedRocketGO->IsActiveSelf());
}

TEST_F(MapRocket, AFoundPartIsPresentedOnceAndThenMarksTheRocket) {
    const int id = LevelsConfig::Instance().GetLevelInfo(1, 7)->RocketPartID;
    Progress::Game::RocketPart& part = *Progress::game().GetRocketPart(id);
    // IsAnimateOnMap is left unset: the map sets it when it presents the part, and that keeps the
    // second visit quiet.
    part.IsFound = true;
    OpenMap();
    EXPECT_TRUE(part.IsAnimateOnMap);
    EXPECT_TRUE(ui().RocketPart_Presentation->Part_Presentation->IsIn("shown"));
    // Lets the presentation finish, as the mark on the button comes after it.
    RunSeconds(3);
    EXPECT_TRUE(button().FindChild("marker")->IsActiveSelf());
    OpenMap();
    RunFrames(2);
    EXPECT_FALSE(ui().RocketPart_Presentation->Part_Presentation->IsIn("shown")) << "presented once";
}

TEST_F(MapRocket, OnlyAPartAlreadyPresentedMarksTheRocketAndTheMarkStays) {
    OpenMap();
    // These references may be kept because the map is not reopened in this test; each step changes
    // one flag and refreshes by hand.
    Map_RocketButton& rocket = *button().Get<Map_RocketButton>();
    Node& marker = *rocket.Marker;
    ASSERT_FALSE(marker.IsActiveSelf());
    Progress::Game::RocketPart& part = *Progress::game().GetRocketPart(1);
    part.IsFound = true;
    part.IsAnimateOnMap = false;
    rocket.ReInitMarker();
    EXPECT_FALSE(marker.IsActiveSelf()) << "found but not yet presented";
    part.IsAnimateOnMap = true;
    rocket.ReInitMarker();
    EXPECT_TRUE(marker.IsActiveSelf());
    // A fitted part is no longer a reason for the mark, but ReInitMarker does not switch off one
    // that is already lit.
    part.IsInstalled = true;
    rocket.ReInitMarker();
    EXPECT_TRUE(marker.IsActiveSelf()) << "the next map start clears it, not a refresh";
}

} // namespace
} // namespace gm
