/*
 * Runs the rules for trap and drone templates twice: on the game's own content, which must show no
 * breach, and on content broken on purpose, where each mistake must be named by the text that
 * opens its entry. An entry breaks either a copy of a trap, registered under a name of its own, or
 * a value in the shared drone configuration.
 */
#include "gameplay/config/equipment_config.h"
#include "gameplay/weapons/traps/trap_building_destroyer.h"
#include "gameplay/weapons/traps/trap_explosion_damage.h"
#include "lab/validate/rule.h"
#include "support/rule_test.h"

namespace gm {
namespace {

// Each is a copy of a real template or configuration with one mistake in it.
const Breakage kBreakages[] = {
    {"no swing angle",
     [] {
         Templates::Register("Traps/broken", [](Node& root) {
             Templates::Load("Traps/wrecking_ball").Instantiate(root).Get<Trap_BuildingDestroyer>()->RotateMaxAngle.z =
                 0;
         });
     }},
    {"blast with no radius",
     [] {
         Templates::Register("Traps/broken", [](Node& root) {
             Node& station = Templates::Load("Traps/station").Instantiate(root);
             // The search includes inactive nodes, so the blast is found even if its node is
             // switched off.
             station.GetInChildren<Trap_ExplosionDamage>(Include::Inactive)->Explosion_Radius = 0;
         });
     }},
    {"left plate",
     [] {
         Templates::Register("Traps/broken", [](Node& root) {
             Templates::Load("Traps/press").Instantiate(root).FindChild("plate_Left")->SetLocalPosition({0, 0, -5});
         });
     }},
    {"StatsMultiplier of 0", [] { DronsConfig::Instance().Drones[4].Upgrades[0].StatsMultiplier = 0; }},
    {"TimeReload of 0", [] { DronsConfig::Instance().Drones[0].Upgrades[0].TimeReload = 0; }},
};

// Keeps the run to these two rules, so breaches of others cannot fail these tests.
bool IsChecked(std::string_view name) {
    return name == "traps/templates" || name == "drones/templates";
}

class WeaponRules : public RuleTest {
protected:
    WeaponRules() : RuleTest(IsChecked) {}
};

TEST_F(WeaponRules, TheGamesOwnTrapsAndDronesObeyThem) {
    EXPECT_THAT(Breaches(), testing::IsEmpty());
}

TEST_F(WeaponRules, EachKindOfMistakeIsNamed) {
    ExpectEachNamed(kBreakages);
}

} // namespace
} // namespace gm
