#pragma once

#include "gameplay/game/game.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "lab/driver/player.h"
#include "support/level_test.h"

namespace gm {

// The garage on a new save, played by pointer.
class GarageFixture : public LevelTest {
protected:
    // Drives the car, owned, and waits until the garage has opened its first category. The cards tutorial is taken
    // as done: its hint would cover the tiers.
    void OpenGarage(int carId = 1) {
        Progress::game().CurrentCarId = carId;
        Progress::cars().GetCarInfo(carId)->Buyed = true;
        Progress::game().Tutorial_CardsUpgrades_Compleate = true;
        Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage);
        ASSERT_TRUE(RunUntil([] {
            const Ref<Garage_Controller> garage = Garage_Controller::Instance();
            return garage && garage->LastOpennedCategory != CategrEnum::Types::none &&
                   !garage->UI->IsChangingCategory();
        }));
    }
    void Tab(std::string_view name, float seconds = 1) {
        person.Tap(std::string("categories/") + std::string(name));
        RunSeconds(seconds);
    }
    static Garage_Controller& garage() { return *Garage_Controller::Instance(); }

    Player person{*this};
};

} // namespace gm
