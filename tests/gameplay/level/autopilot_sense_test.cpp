// What the autopilot does besides following the arrow: it mends a hurt car, bombs those who crowd it, and keeps out of
// acid.

#include "gameplay/level/objects/collectible_object.h"
#include "lab/driver/autopilot_sight.h"
#include "lab/driver/autopilot_tactics.h"
#include "lab/driver/fixture_levels.h"
#include "support/level_test.h"

namespace gm {
namespace {

// Points on the ground about the parked car: so far ahead of its nose and so far to its right.
Vec3 Beside(float ahead, float right) {
    const Node& car = Level_Controller::Instance()->Player->node();
    // Flattened before it is normalised, so a pitched car still measures whole units along the
    // ground.
    const Vec3 forward = car.Forward().WithY(0).Normalized();
    // The order of the operands matters: for a car facing +z this gives +x, its right, and
    // swapping them would give its left. Beside(4, 5) is then the car's position plus (5, 0, 4),
    // set at height 0.
    const Vec3 side = Cross(Vec3::Up, forward);
    return (car.Position() + forward * ahead + side * right).WithY(0);
}

Vec2 OnGround(float ahead, float right) {
    return Beside(ahead, right).XZ();
}

class AutopilotSense : public LevelTest {};

TEST_F(AutopilotSense, AHurtCarMakesForAHeartWithinReachAndAWellOneDoesNot) {
    StartLevel([](Node& field) { lab::PlaceObject(field, "collectible", {8, 12}, R"({"type": "HP"})"); });
    const Ref<Node> heart = FindComponent<CollectibleObject>()->node();
    player().HP_CurrentPoints = player().HP_StartPoints;
    EXPECT_FALSE(lab::RepairWanted(level())) << "well";
    // Only the health differs from the check above, so the heart's distance cannot explain the
    // change of answer.
    player().HP_CurrentPoints = player().HP_StartPoints * 0.3f;
    EXPECT_EQ(lab::RepairWanted(level()), heart) << "hurt";
    EXPECT_EQ(lab::ChooseTarget(level()), heart) << "the heart comes before the arrow";
    heart->SetActive(false);
    EXPECT_FALSE(lab::RepairWanted(level())) << "the heart is away on its wait";
}

struct Crowd {
    const char* About;
    std::vector<Vec2> Enemies; // ahead and to the right of the car
    bool IsWorthABomb;
};

class Bombing : public LevelTest, public testing::WithParamInterface<Crowd> {};

TEST_P(Bombing, IsForACrowdOrATail) {
    StartLevel();
    // x goes ahead and y to the right, so {1, -5} stands one unit ahead and five to the left, and
    // {-4, 0} four units behind.
    for (const Vec2 at : GetParam().Enemies)
        AddEnemy(Beside(at.x, at.y));
    RunFrames();
    EXPECT_EQ(lab::IsWorthABomb(level()), GetParam().IsWorthABomb);
    // This tells something only for the rows worth a bomb, where the empty stock alone turns the
    // answer to no; the others were false already.
    player().Bomb_Count = 0;
    EXPECT_FALSE(lab::IsWorthABomb(level())) << "with no bombs left";
}

INSTANTIATE_TEST_SUITE_P(Crowds, Bombing,
                         testing::Values(Crowd{"one ahead", {{4, 0}}, false}, Crowd{"one on the tail", {{-4, 0}}, true},
                                         Crowd{"two beside", {{0, 5}, {1, -5}}, true},
                                         Crowd{"one far behind", {{-12, 0}}, false}),
                         [](const testing::TestParamInfo<Crowd>& info) {
                             std::string name = info.param.About;
                             // Googletest allows only letters, digits and underscores in these
                             // names, so "one on the tail" becomes one_on_the_tail.
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

TEST_F(AutopilotSense, APoolIsSeenFartherAheadTheFasterTheCarGoesAndAtHandOnlyWhenClose) {
    StartLevel();
    lab::PlaceObject(level().node(), "kill_zone", OnGround(14, 0));
    RunFrames();
    // A reference, so the checks after the move below see the car in its new place.
    const Node& car = player().node();
    EXPECT_FALSE(lab::AcidAhead(car, 0)) << "standing, it looks only a few units ahead";
    // A second at 15 units a second covers 15 units, just beyond the pool placed 14 ahead.
    EXPECT_TRUE(lab::AcidAhead(car, 15)) << "at full speed, a second ahead";
    EXPECT_FALSE(lab::IsAcidAtHand(car, false));

    // Ten units forward leave four to the point where the pool was placed. Beside returns a point
    // at height 0, so the car's own height is added back.
    player().node().SetPosition(Beside(10, 0) + Vec3::Up * car.Position().y);
    RunFrames();
    EXPECT_TRUE(lab::IsAcidAtHand(car, false)) << "nose at the lip";
    EXPECT_FALSE(lab::IsAcidAtHand(car, true)) << "backing away from it";
}

} // namespace
} // namespace gm
