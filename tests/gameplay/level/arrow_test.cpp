#include "gameplay/level/arrow_to_target.h"
#include "support/level_test.h"

namespace gm {
namespace {

using MissionArrow = LevelTest;

// It looks again every 12th frame, and hides while the car is within five units of what it points at.
TEST_F(MissionArrow, PointsAtTheNearestEnemyAndHidesWhenCloseToIt) {
    FlatLevel::SetMissions({{.MissionType = Kind::EmemyKilled, .TargetCount = 10}}, true);
    StartLevel();
    const ArrowToTarget& arrow = *level().ArrowToTargetSystem;
    const Vec3 car = player().node().Position();
    Car_Enemy* nearest = nullptr;
    for (const Vec3 offset : {Vec3{0, 0, 30}, Vec3{12, 0, 0}, Vec3{-40, 0, 0}}) {
        Car_Enemy& enemy = AddEnemy({0, 0, 30});
        enemy.node().SetPosition(car + offset);
        nearest = offset.x == 12 ? &enemy : nearest;
    }
    EXPECT_TRUE(RunUntil([&] { return arrow.Target() == Ref<Node>(nearest->node()); }, 12 / 60.f));
    EXPECT_TRUE(player().Arrow->IsActive());

    for (const auto [distance, isShown] : {std::pair{4.9f, false}, {5.1f, true}}) {
        nearest->node().SetPosition(player().Arrow->Position() + Vec3{distance, 0, 0});
        RunFrames(12);
        EXPECT_EQ(player().Arrow->IsActive(), isShown) << distance;
    }
}

} // namespace
} // namespace gm
