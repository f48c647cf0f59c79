#pragma once

#include "gameplay/game/game.h"

// Where the weapons and cars are, by the game's state: they fight in a level and on the test room's targets, and stand
// still in the garage around the room.
namespace gm::arena {

inline bool InLevel() {
    return Game::currentState == Game::GameState::Level;
}

inline bool InTestRoom() {
    return Game::currentState == Game::GameState::TestRoom;
}

// The garage or its test room.
inline bool InGarage() {
    return Game::currentState == Game::GameState::Garage || InTestRoom();
}

} // namespace gm::arena
