// A car on tracks runs its tread round them in play, and stands still on them in the garage.

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cars/wheels/car_wheels_art_controller.h"
#include "gameplay/game/game.h"
#include "support/game_test.h"

namespace gm {
namespace {

using CarTread = GameTest;

// Reads how far the in-play tread has scrolled, from its first material. Callers compare two
// readings, since the direction of the change is what counts.
float Scrolled(const Car_WheelsArt_Controller& wheels) {
    return wheels.Chassy_Game_Obj->Get<MeshRenderer>()->Materials().front()->GetFloat("Offset_X");
}

TEST_F(CarTread, RunsWithTheCarInPlayAndStandsInTheGarage) {
    for (const auto state : {Game::GameState::Level, Game::GameState::Garage}) {
        *Game::currentState = state;
        // The state is set before the car is made, so the car comes up in it.
        Node& car = Templates::Load("Cars/ironclad").Instantiate();
        RunFrames(1);
        Car_WheelsArt_Controller& wheels = *car.Get<Car_Player>()->WheelsArt;
        // Both treads must be there before Scrolled and the checks below reach through them.
        ASSERT_TRUE(wheels.Chassy_Game_Obj && wheels.Chassy_Garage_Obj);
        const bool inPlay = state == Game::GameState::Level;
        EXPECT_EQ(wheels.Chassy_Game_Obj->IsActive(), inPlay);
        if (inPlay) {
            const float before = Scrolled(wheels);
            // The second argument turns the run round: false must raise the offset, true must
            // lower it.
            wheels.SetRotate(1, false);
            RunFrames(3);
            EXPECT_GT(Scrolled(wheels), before) << "the tread stood still as the car went";
            // A fresh reading after the forward run: reversing has to bring the offset below this
            // one, not below the first.
            const float ahead = Scrolled(wheels);
            wheels.SetRotate(1, true);
            RunFrames(3);
            EXPECT_LT(Scrolled(wheels), ahead) << "a reversing car runs its tread backwards";
        }
        car.DestroyNow();
    }
    Node& wheeled = Templates::Load("Cars/weevil").Instantiate();
    EXPECT_FALSE(wheeled.Get<Car_Player>()->WheelsArt->Chassy_Game_Obj) << "a car on wheels has no tread";
}

} // namespace
} // namespace gm
