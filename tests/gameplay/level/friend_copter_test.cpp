#include "content/templates/cars/car_chassis.h"
#include "engine/physics/physics.h"
#include "gameplay/hud/bar_system.h"
#include "gameplay/level/objects/canister.h"
#include "gameplay/level/objects/friend_copter.h"
#include "lab/driver/fixture_levels.h"
#include "support/level_test.h"

namespace gm {
namespace {

using Copter = FriendCopter_ForMissionGas_HelpFriend;

class FriendInNeed : public LevelTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(lab::LoadFixtureLevel("friend")); // two canisters to bring
        ASSERT_TRUE(RunUntil([] { return *Level_Controller::IsGamePlay; }, 15));
        player().CanGo = false;
    }
    static void DriveTo(Vec3 point) {
        player().Body_RB->SetVelocity(Vec3::Zero);
        player().node().SetPosition(point + Vec3::Up * kCarRideHeight);
    }
    static bool AtFullPace() { return Time::Scale() == 1; }
};

// The canisters come out once the friend has asked; each visit with one in the basket gives a unit of fuel, and at
// the mission's target the friend is full and stops listening.
TEST_F(FriendInNeed, IsFilledOneCanisterAVisitAndThenWantsNoMore) {
    Copter& copter = *FindComponent<Copter>();
    const Vec3 beside = copter.node().Position() + Vec3::Back * 2;
    EXPECT_TRUE(FindComponents<Canister>().empty()) << "hidden until the friend asks";
    DriveTo(beside);
    ASSERT_TRUE(RunUntil([&] { return copter.GetFriendCopterState() == Copter::FriendCopterState::WaitForFuel; }, 5));
    ASSERT_TRUE(RunUntil(AtFullPace, 5));
    EXPECT_EQ(FindComponents<Canister>().size(), 2u);
    EXPECT_TRUE(copter.barSystem->node().IsActive());

    for (int delivered = 1; delivered <= 2; ++delivered) {
        const Ref<Canister> canister = FindComponent<Canister>();
        DriveTo(canister->node().Position());
        ASSERT_TRUE(RunUntil([] { return !player().CanistersInBaskets.empty(); }, 2));
        RunSeconds(1.5f); // into the basket
        EXPECT_NEAR(canister->node().WorldScale().x, 0.8f, 0.01f);
        DriveTo(beside);
        ASSERT_TRUE(RunUntil([&] { return mission(Kind::HelpFriend).Counter == delivered; }, 8));
        ASSERT_TRUE(RunUntil(AtFullPace, 5));
    }
    EXPECT_FALSE(copter.barSystem->node().IsActive());
    EXPECT_FALSE(copter.mainCollider->IsEnabled());
}

} // namespace
} // namespace gm
