#include "support/game_test.h"

#include "content/levels/level_builder.h"
#include "content/levels/level_file.h"
#include "engine/core/assets.h"
#include "lab/validate/levels_leavable.h"
#include "lab/validate/levels_start.h"

namespace gm {
namespace {

// The rules on levels, each on a small field of its own that shows the fault it looks for.
class LevelRules : public GameTest {
protected:
    void UseLevelsOf(std::string_view fixture) {
        Assets::Overlay(FixturePath(fixture));
        levels::RegisterLevelScenes();
    }
};

// Both levels hold one pick-up by containers: in the first they close round it, in the second one wall stands by it.
TEST_F(LevelRules, LeavableNamesAPenAndPassesAWallInTheOpen) {
    UseLevelsOf("leavable");
    const auto breaches = [this](const char* name) {
        lab::CheckLeavable(*this, {name, levels::ReadLevelFile(levels::LevelFileOf(name))});
        return TakeFailures();
    };
    EXPECT_THAT(breaches("9_1"),
                testing::Contains(testing::HasSubstr(
                    "levels/9_1.json: a car heading 0 at the \"collectible\" at [0, 9] is held fast")));
    EXPECT_THAT(breaches("9_2"), testing::IsEmpty());
}

// The field holds two pick-ups under the start and a ruby eight units ahead, which the car reaches only once it drives.
TEST_F(LevelRules, StartClearNamesWhatTheParkedCarTakesAndNotWhatLiesAhead) {
    UseLevelsOf("start_clear");
    lab::CheckStartClear(*this, {.Pack = 1, .Level = 1, .Stage = 0});
    EXPECT_THAT(TakeFailures(),
                testing::UnorderedElementsAre(
                    testing::HasSubstr("1_1:0: the car parked on the start takes the Ruby at [0.5, -20.0]"),
                    testing::HasSubstr("1_1:0: the car parked on the start takes the HP at [-1.0, -21.0]")));
}

} // namespace
} // namespace gm
