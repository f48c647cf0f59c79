#pragma once

#include "gameplay/game/game.h"

namespace gm {

// Runs "Splash": starts the game, signs in, lets the logo stand for a moment and loads the first real scene.
class Splash_Controller : public Component {
public:
    Game::Scenes loadScene = Game::Scenes::Map; // or Garage; for a player with no tutorial or cinematic due
    float _delay = 8.5f;                        // seconds

    // The part of "Splash" that makes the game ready to play, for launches and tests that skip the rest.
    static void InitGame();

    void NextStage();

private:
    void OnStart() override { StartRoutine(Run()); }
    Routine Run();
    Routine WaitAnConnetToGamecenter();

    static void Login();
    static void UpdateAvailable();
    static void UpdateComplete();
};

} // namespace gm
