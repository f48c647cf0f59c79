/*
 * Fixes the conventions that game code relies on in rotations, number conversions and random
 * ranges. The rotation tests work with a forward of +z, a right of +x and angles in degrees, and
 * cover directions that leave a rotation undetermined.
 */
#include "support/engine_test.h"

namespace gm {
namespace {

// In the combined case, roll takes right to up, pitch takes up to forward, and yaw takes forward
// to right; another order would end elsewhere.
TEST(Rotation, TurnsTheWayTheGameExpects) {
    EXPECT_TRUE(IsNear(Quat::Euler(0, 90, 0) * Vec3::Forward, Vec3::Right));
    EXPECT_TRUE(IsNear(Quat::Euler(90, 0, 0) * Vec3::Forward, Vec3::Down));
    // Roll first, then pitch, then yaw.
    EXPECT_TRUE(IsNear(Quat::Euler(90, 90, 90) * Vec3::Right, Vec3::Right));
    EXPECT_NEAR(SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), 90, 1e-3);
}

TEST(Rotation, EulerAnglesReadBackInZeroTo360) {
    // Negative angles wrap, so -10 reads as 350. A pitch of 270 looks straight up, where yaw and
    // roll turn about the same line; the whole turn is then read as yaw.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}},
        {{0, 200, 0}, {0, 200, 0}},   {{271, 45, 0}, {271, 45, 0}},       {{270, 45, 0}, {270, 45, 0}},
    };
    for (const auto& [written, read] : cases)
        EXPECT_TRUE(IsNear(Quat::Euler(written).EulerAngles(), read, 0.01f));

    RandomStream random(7);
    for (int i = 0; i < 500; ++i) {
        const Quat rotation = random.Rotation();
        EXPECT_EQ(Angle(rotation, Quat::Euler(rotation.EulerAngles())), 0);
        EXPECT_EQ(Angle(rotation, Quat::LookRotation(rotation * Vec3::Forward, rotation * Vec3::Up)), 0);
    }
}

TEST(Rotation, KeepsItsSignAndSurvivesDegenerateDirections) {
    // w is cos(135 degrees), about -0.71, and normalizing must not flip the quaternion to its
    // positive twin.
    EXPECT_LT(Quat::Euler(0, 270, 0).Normalized().w, 0);
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero), Quat::Identity);
    EXPECT_TRUE(IsNear(Quat::LookRotation(Vec3::Up) * Vec3::Forward, Vec3::Up));
    EXPECT_TRUE(IsNear(Quat::FromTo(Vec3::Right, Vec3::Left) * Vec3::Right, Vec3::Left));
    EXPECT_EQ(Vec3::Zero.Normalized(), Vec3::Zero);
}

TEST(Numbers, RoundAndConvertWithoutSurprises) {
    // Halves go to the even neighbour, so 2.5 and 3.5 round in opposite directions.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(ToText(30.f), "30");
    EXPECT_EQ(ToText(2.7f), "2.7");
    EXPECT_EQ(ParseInt("12x"), std::nullopt);
}

TEST(Numbers, RandomRangesKeepTheirEnds) {
    RandomStream random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The upper end is left out for integers, so -1 to 2 gives -1, 0 and 1. Float ends may
        // come in either order.
        seen.insert(random.Range(-1, 2));
        EXPECT_THAT(random.Range(5.f, 3.f), testing::AllOf(testing::Ge(3), testing::Le(5)));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(4, 4), 4);
}

} // namespace
} // namespace gm
