#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "gameplay/level/revive_level.h"
#include "support/level_test.h"

namespace gm {
namespace {

using JawsAndRevive = LevelTest;

// The jaws hold a caught car still, but not one that has been revived: that one turns as soon as it is back.
TEST_F(JawsAndRevive, ARevivedCarIsFreeOfTheJaws) {
    const struct {
        const char* Case;
        float HitPoints; // when the jaws close
        bool KilledAfterTheBite;
    } cases[] = {{"the bite finishes it", 5, false}, {"something else finishes it in the jaws", 1000, true}};
    for (const auto& c : cases) {
        StartLevel();
        Car_Player& car = player();
        Templates::Load("Traps/jaws").Instantiate(car.node().Position().WithY(0), Quat::Identity);
        car.HP_CurrentPoints = c.HitPoints;
        if (c.KilledAfterTheBite) {
            ASSERT_TRUE(RunUntil([&] { return car.HP_CurrentPoints < c.HitPoints; }, 3)) << c.Case;
            Kill(car, nullptr);
        }
        ASSERT_TRUE(RunUntil([] { return level().Revive->ReviveProcess; }, 3)) << c.Case;
        level().Revive->GetRevive();
        ASSERT_TRUE(RunUntil([&] { return !car.Body_RB->IsKinematic(); }, 3)) << c.Case;

        const Quat before = car.node().Rotation();
        car.node().Rotate({0, 30, 0});
        RunFrames(3);
        EXPECT_NEAR(Angle(before, car.node().Rotation()), 30, 1) << c.Case;
    }
}

} // namespace
} // namespace gm
