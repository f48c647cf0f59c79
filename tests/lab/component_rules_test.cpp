#include "support/rule_test.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "gameplay/garage/equipment/garage_equipment_display.h"
#include "gameplay/hud/hud_revive.h"
#include "gameplay/hud/results/hud_set_resources_result.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/map/briefing/map_ui_brieffing_locked_panel.h"
#include "gameplay/map/briefing/map_ui_brieffing_parts.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/weapons/bombs/black_whole_bomb.h"
#include "gameplay/weapons/guns/gun_controller.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

class ComponentRules : public RuleTest {
protected:
    ComponentRules() : RuleTest([](std::string_view name) { return name.starts_with("components/"); }) {}
};

// A panel whose animator reads nothing, a bomb whose animator has no states, drives that reach an empty animator
// other than as `Member->SetBool("...")` (the drones' through each of a list of slots, the locked
// panel's through a plain array), a jump to a state that shows
// nothing, an animator that only play reaches, and a scene of test pieces gone.
TEST_F(ComponentRules, NameWhatAnAnimatorLacksAndWhatNothingPlaces) {
    Templates::Register("Test/mute_panel",
                        [](Node& root) { root.Add<HUD_Revive>().ShowAnimator = root.Add<Animator>(); });
    Templates::Register("Test/still_bomb",
                        [](Node& root) { root.Add<BlackWhole_Bomb>().BlackWholeAnimator = root.Add<Animator>(); });
    Templates::Register("Test/results", [](Node& root) { // (golden ? BoxGold_Animator : BoxSilver_Animator)->
        root.Add<HUD_SetResources_Result>().BoxGold_Animator = root.AddChild("gold").Add<Animator>();
    });
    Templates::Register("Test/level", [](Node& root) { // Level_Controller::Instance()->FinishParticles->Get<Animator>()
        Node& confetti = root.AddChild("confetti");
        confetti.Add<Animator>();
        root.Add<Level_Controller>().FinishParticles = confetti;
    });
    Templates::Register("Test/mission", [](Node& root) { // JumpIfPresent(*StateAnimator, "mission_itm_ACTIVE")
        root.Add<Map_UI_Brieffing_Mission>().StateAnimator = root.Add<Animator>();
    });
    Templates::Register("Test/presenter", [](Node& root) { // RewardAnimator->SetBool(Hash("is_CARD"), ...)
        root.Add<RewardUnboxingController>().RewardAnimator = root.Add<Animator>();
    });
    Templates::Register("Test/blank_star", [](Node& root) { // a jump to a state that poses nothing
        auto& animator = root.Add<Animator>();
        animator.AddState("vexol_brieffing_starItm_completed");
        root.Add<Map_UI_Brieffing_TopStars_Star>().StateAnimator = animator;
    });
    Templates::Register("Test/drones", [](Node& root) { // for (... place : garageDroneSlots) place.Animator->
        root.Add<Garage_Drones_Controller>().garageDroneSlots.push_back({.Animator = root.Add<Animator>()});
    });
    Templates::Register("Test/locked", [](Node& root) { // Curency_Animarot(kind)->, a getter over a member table
        root.Add<Map_UI_Brieffing_LockedPanel>().CurencyAlloy_Animarot = root.Add<Animator>();
    });
    Templates::Register("Test/no_reload", [](Node& root) { // a gun that never reloads needs no reload
        auto& animator = root.Add<Animator>();
        animator.AddState("fire");
        animator.AddTransition(kAnyState, "fire").OnTrigger(weapons_anim::kIsAttack);
        root.Add<Gun_Controller>().ShootAnimator = animator;
    });
    Scenes::Register("Lobby", [](Node&) {});
    // An animator that the code finds only as it plays, as a model's own, is heard as the game plays.
    Scenes::Loaded().Add([](const std::string& scene) {
        if (scene != "garage_v5")
            return;
        Node& stray = World::Current().ActiveSceneRoot().AddChild("stray_model");
        stray.Add<Animator>().AddState("idle");
        stray.Get<Animator>()->SetBool("is_ON", true);
    });

    const std::vector<std::string> breaches = Breaches();
    for (
        const char* complaint :
        {R"(HUD_Revive.ShowAnimator sets "is_ON", which no state)",
         R"(BlackWhole_Bomb.BlackWholeAnimator plays "vexol_blackHole_ON", a state that)",
         R"(HUD_SetResources_Result.BoxGold_Animator sets "is_ON")", R"(Level_Controller.FinishParticles sets "is_ON")",
         R"(Map_UI_Brieffing_Mission.StateAnimator plays "mission_itm_ACTIVE")",
         R"(RewardUnboxingController.RewardAnimator sets "is_CARD")",
         R"(StateAnimator plays "vexol_brieffing_starItm_completed", a state of the Animator on blank_star that shows nothing)",
         R"(Garage_Drones_Controller.garageDroneSlots[].Animator sets "is_ON")",
         R"(Map_UI_Brieffing_LockedPanel.CurencyAlloy_Animarot sets "is_ON")", "nothing places TestAch",
         R"(the Animator on stray_model was set "is_ON" in play, which no state of it reads)"})
        EXPECT_THAT(breaches, testing::Contains(testing::HasSubstr(complaint)));
    EXPECT_THAT(breaches, testing::Not(testing::Contains(testing::HasSubstr(R"(sets "is_RELOAD")"))))
        << "a gun with no reload time never reloads";
    EXPECT_THAT(breaches, testing::Not(testing::Contains(testing::HasSubstr("HUD_Results"))))
        << "the game's own panels read what they are sent";
}

} // namespace
} // namespace gm
