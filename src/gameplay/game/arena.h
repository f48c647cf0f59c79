#pragma once

#include "engine/scene/routine.h"
#include "gameplay/game/game.h"
#include "gameplay/weapons/drones/target_data.h"

#include <optional>

// Where the weapons and cars are, by the game's state: they fight in a level and on the test room's targets, and stand
// still in the garage around the room.
namespace gm::arena {

inline bool InLevel() {
    return Game::currentState == Game::GameState::Level;
}

inline bool InTestRoom() {
    return Game::currentState == Game::GameState::TestRoom;
}

// A level's scene, the tutorial's among them, by the scene that is loaded rather than by the state.
inline bool InLevelScene() {
    return Game::currentGameScene == Game::Scenes::Level || Game::currentGameScene == Game::Scenes::LevelTutorial;
}

// Where they fight: a level or the test room.
inline bool InArena() {
    return InLevel() || InTestRoom();
}

// The garage out of its test room, where the cars and what they carry stand on show.
inline bool InShowroom() {
    return Game::currentState == Game::GameState::Garage;
}

// The garage or its test room.
inline bool InGarage() {
    return InShowroom() || InTestRoom();
}

} // namespace gm::arena

namespace gm {

// What the player's weapons ask of the ground they fight on. The level's controller offers it, and so does the test
// room's, so that a drone says once what it does and each place answers for itself.
class Arena {
public:
    // The level's in a level, the test room's in the room; none elsewhere, nor while a level is paused or over.
    static const Arena* Current();

    // What a weapon at `from` goes for: in a level the nearest enemy in play closer than `radius` (an earlier one wins
    // a tie), in the room the room's own choice, however far.
    virtual std::optional<TargetData> TargetFor(Vec3 from, float radius) const = 0;
    // Where the player's drones fly back to after an attack: the player's car in a level, the drone stand in the room.
    virtual Ref<Node> DronesHome() const = 0;
    // Always in a level; in the room while a test runs.
    virtual bool IsPlaying() const = 0;

protected:
    ~Arena() = default;
};

// Resumes once weapons may look for targets: at once in a level, when a test starts in the room, never elsewhere.
Wait PlayStarts();

} // namespace gm
