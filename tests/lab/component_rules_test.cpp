#include "support/rule_test.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "gameplay/hud/hud_revive.h"
#include "gameplay/weapons/bombs/black_whole_bomb.h"

namespace gm {
namespace {

class ComponentRules : public RuleTest {
protected:
    ComponentRules() : RuleTest([](std::string_view name) { return name.starts_with("components/"); }) {}
};

// A panel whose animator reads nothing, a bomb whose animator has no states, and a scene of test pieces gone.
TEST_F(ComponentRules, NameWhatAnAnimatorLacksAndWhatNothingPlaces) {
    Templates::Register("Test/mute_panel",
                        [](Node& root) { root.Add<HUD_Revive>().ShowAnimator = root.Add<Animator>(); });
    Templates::Register("Test/still_bomb",
                        [](Node& root) { root.Add<BlackWhole_Bomb>().BlackWholeAnimator = root.Add<Animator>(); });
    Scenes::Register("Lobby", [](Node&) {});

    const std::vector<std::string> breaches = Breaches();
    for (const char* complaint :
         {R"(HUD_Revive.ShowAnimator sets "is_ON", which no state)",
          R"(BlackWhole_Bomb.BlackWholeAnimator plays "vexol_blackHole_ON", a state that)", "nothing places TestAch"})
        EXPECT_THAT(breaches, testing::Contains(testing::HasSubstr(complaint)));
    EXPECT_THAT(breaches, testing::Not(testing::Contains(testing::HasSubstr("HUD_Results"))))
        << "the game's own panels read what they are sent";
}

} // namespace
} // namespace gm
