/*
 * Asks for the map and the garage in turn whether the scene's name can be loaded, and registers an
 * empty builder where it cannot.
 */
#include "lab/driver/stand_in_scenes.h"

#include "engine/scene/scenes.h"
#include "gameplay/game/game.h"

namespace gm::lab {

void RegisterStandInScenesIfMissing() {
    for (const Game::Scenes scene : {Game::Scenes::Map, Game::Scenes::Garage}) {
        if (!Scenes::CanLoad(Game::GetSceneName(scene)))
            Scenes::Register(Game::GetSceneName(scene), [](Node&) {});
    }
}

} // namespace gm::lab
