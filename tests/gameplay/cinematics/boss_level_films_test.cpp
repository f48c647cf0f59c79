// The first boss's level plays its films in their places: the intro before play, and after the first kill of the
// boss its defeat and then the car it kept, before the results.

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/sound/sound_listener.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cinematics/cinematic_boss.h"
#include "gameplay/cinematics/cinematic_imprisoned_car.h"
#include "gameplay/game/game.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/level/camera_controller.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "lab/driver/player.h"
#include "support/game_test.h"

namespace gm {
namespace {

// Starts with level 6 of pack 1 being loaded, the level whose boss guards the caged car; `person`
// then presses the on-screen buttons as a player would.
class BossLevelFilms : public GameTest {
protected:
    BossLevelFilms() {
        Progress::game().Tutorial_Cocoon_Cinematic_Compleate = true; // or the waves would wait for it
        Game::LoadLevel(1, 6);
    }

    // Looks the controller up again on each call instead of keeping a reference, and dereferences
    // it at once, so it may be called only while a level is up.
    static Level_Controller& level() { return *Level_Controller::Instance(); }
    static bool LetterboxShown() { return level().HUD->HUD->CinematicLines->IsActiveSelf(); }

    Player person{*this};
};

TEST_F(BossLevelFilms, TheIntroThenTheDefeatAndTheFreedCarBeforeTheResults) {
    ASSERT_TRUE(RunUntil([] { return bool(FindComponent<Cinematic_Boss_Intro>()); }, 20));
    // A Ref turns false when its object is destroyed, so keeping this one lets the test see below
    // that the intro is gone once play starts.
    const Ref<Cinematic_Boss_Intro> intro = FindComponent<Cinematic_Boss_Intro>();
    RunFrames(3);
    EXPECT_TRUE(level().studioListener->node().Parent() == intro->cameraCinematic) << "heard from the film's camera";
    EXPECT_FALSE(level().CameraControllerSystem->Cam->IsEnabled());
    EXPECT_TRUE(LetterboxShown());
    ASSERT_TRUE(RunUntil([] { return *Level_Controller::IsGamePlay; }, 30));
    EXPECT_FALSE(intro);
    EXPECT_TRUE(level().CameraControllerSystem->Cam->IsEnabled());

    ASSERT_TRUE(RunUntil([] { return bool(level().Enemy_Generator->GetBoss()); }, 30));
    // The search has to include inactive objects, because both films wait in the level switched
    // off until their turn comes.
    const Ref<Cinematic_Boss_Defeat> defeat = FindComponent<Cinematic_Boss_Defeat>(Include::Inactive);
    const Ref<Cinematic_ImprisonedCar> caged = FindComponent<Cinematic_ImprisonedCar>(Include::Inactive);
    ASSERT_TRUE(defeat && caged);
    Car_Enemy& boss = *level().Enemy_Generator->GetBoss();
    // With health this close to zero a single hit of a million is sure to kill, and sending it
    // through the damage call in the player's name makes it count as the player's kill.
    boss.HP_CurrentPoints = 0.001f;
    boss.GetDmgByType(level().Player->node(), Car::DamageType::Eat, 1e6f, level().Player);
    // No frame has run since the hit, so the kill must be saved at once and not when the films
    // end.
    EXPECT_TRUE(Progress::levels().GetLevel(1, 6)->IsKilledBoss);
    // The two waits bracket the delay: at 1.9 seconds the defeat must still be off, and at 2.1 it
    // must be on.
    RunSeconds(1.9f);
    EXPECT_FALSE(defeat->animator->node().IsActiveSelf()) << "two seconds after the kill";
    RunSeconds(0.2f);
    EXPECT_TRUE(defeat->animator->node().IsActiveSelf());
    EXPECT_FALSE(caged->animator->node().IsActiveSelf()) << "the cage waits for the defeat";

    // The defeat film destroys itself when done, and the cage has to be showing by the time that
    // is noticed, with no gap between the two films.
    ASSERT_TRUE(RunUntil([&] { return !defeat; }, 30));
    EXPECT_TRUE(caged->animator->node().IsActiveSelf());
    EXPECT_TRUE(LetterboxShown());
    // The skip cuts the cage film short; the results count as reached once their reward button can
    // be pressed.
    person.Tap("CinematicSkip_But");
    EXPECT_TRUE(RunUntil([this] { return person.CanPress("TakeReward_But"); }, 20));
    EXPECT_TRUE(Game::Instance().isShowRocketAfterLevelCinematicWithGator) << "the gator flies off to the pad";
}

} // namespace
} // namespace gm
