#include "support/game_test.h"

#include "content/levels/level_builder.h"
#include "engine/core/assets.h"
#include "lab/validate/levels_start.h"

namespace gm {
namespace {

using StartClearRule = GameTest;

// The field of the fixture holds two pick-ups under the start and a ruby eight units ahead, which the car reaches only
// once it drives.

TEST_F(StartClearRule, NamesWhatTheParkedCarTakesAndNotWhatLiesAhead) {
    Assets::Overlay(FixturePath("start_clear"));
    levels::RegisterLevelScenes();
    lab::CheckStartClear(*this, {.Pack = 1, .Level = 1, .Stage = 0});
    EXPECT_THAT(TakeFailures(),
                testing::UnorderedElementsAre(
                    testing::HasSubstr("1_1:0: the car parked on the start takes the Ruby at [0.5, -20.0]"),
                    testing::HasSubstr("1_1:0: the car parked on the start takes the HP at [-1.0, -21.0]")));
}

} // namespace
} // namespace gm
