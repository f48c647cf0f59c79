#include "support/game_test.h"

#include "content/levels/level_builder.h"
#include "content/levels/level_file.h"
#include "engine/core/assets.h"
#include "lab/validate/levels_leavable.h"

namespace gm {
namespace {

using LeavableRule = GameTest;

// Both levels hold one pick-up by containers: in the first they close round it, in the second one wall stands by it.
TEST_F(LeavableRule, NamesAPenAndPassesAWallInTheOpen) {
    Assets::Overlay(FixturePath("leavable"));
    levels::RegisterLevelScenes();
    const auto breaches = [this](const char* name) {
        lab::CheckLeavable(*this, {name, levels::ReadLevelFile(levels::LevelFileOf(name))});
        return TakeFailures();
    };
    EXPECT_THAT(breaches("9_1"),
                testing::Contains(testing::HasSubstr(
                    "levels/9_1.json: a car heading 0 at the \"collectible\" at [0, 9] is held fast")));
    EXPECT_THAT(breaches("9_2"), testing::IsEmpty());
}

} // namespace
} // namespace gm
