/*
 * Plays missions that are done by driving over things: gates passed in turn and a floor button.
 * The car is kept from driving and is set down on a point and taken off again, so each contact
 * happens when the test wants it.
 */
#include "content/templates/cars/car_chassis.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/objects/check_points.h"
#include "gameplay/level/objects/finish_button.h"
#include "lab/driver/fixture_levels.h"
#include "support/level_test.h"

namespace gm {
namespace {

class MissionObjects : public LevelTest {
protected:
    void StartFixture(const char* name) {
        ASSERT_TRUE(lab::LoadFixtureLevel(name));
        ASSERT_TRUE(RunUntil([] { return *Level_Controller::IsGamePlay; }, 15));
        player().CanGo = false;
    }
    // Onto the point and off again, out of reach of everything.
    void DriveOver(Vec3 point) {
        // Leaving matters as much as arriving: without it a second visit would be no new entry.
        // The frames at each stop let physics notice the contact, and the cleared velocity keeps
        // the car from drifting off.
        for (const Vec3 to : {point, Vec3{0, 0, -30}}) {
            player().Body_RB->SetVelocity(Vec3::Zero);
            player().node().SetPosition(to + Vec3::Up * kCarRideHeight);
            RunFrames(3);
        }
    }
    static std::vector<int> GatesShown() {
        std::vector<int> shown;
        // Gates not yet due are inactive, so the search takes them in and the filter below
        // decides.
        for (const Ref<CheckPoint>& gate : FindComponents<CheckPoint>(Include::Inactive)) {
            if (gate->node().IsActive())
                shown.push_back(gate->Index);
        }
        return shown;
    }
};

TEST_F(MissionObjects, TheGatesComeOneAtATimeAndTheLastEndsTheStage) {
    StartFixture("checkpoint"); // three gates to pass
    const Ref<ArrowToTarget> arrow = ArrowToTarget::Instance();
    ASSERT_TRUE(RunUntil([&] { return bool(arrow->Target()); }, 3));
    for (int gate = 1; gate <= 3; ++gate) {
        EXPECT_THAT(GatesShown(), testing::ElementsAre(gate));
        EXPECT_EQ(arrow->Target()->Get<CheckPoint>()->Index, gate);
        // The target is asked for afresh on each pass, since passing a gate moves the arrow to the
        // next.
        DriveOver(arrow->Target()->Position());
    }
    EXPECT_TRUE(GatesShown().empty());
    EXPECT_EQ(mission(Kind::CheckPoint).Counter, 3);
    EXPECT_TRUE(level().HasEnded());
}

TEST_F(MissionObjects, TheFloorButtonCountsOnce) {
    StartFixture("button");
    const Vec3 button = FindComponent<ButtonForMissionGoToFinishAfterButton>()->node().Position();
    DriveOver(button);
    // The second crossing is a full new entry, yet the counter stays at 1.
    DriveOver(button);
    EXPECT_EQ(mission(Kind::ButtonToFinish).Counter, 1);
}

} // namespace
} // namespace gm
