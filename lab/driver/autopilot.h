#pragma once

#include "lab/driver/player.h"

namespace gm::lab {

// Plays the stage that is loading as a person would: it follows the mission arrow (or, without one, makes for the
// nearest enemy or town car), steers with the arrow keys, takes the turbo on long runs, takes a revive by video, and
// takes the reward. It reads the world and never writes to it.
class Autopilot {
public:
    struct Outcome {
        bool IsWon = false;
        bool HasEnded = false;
        bool HasLeft = false; // the reward was taken and the level left
        float SecondsOfPlay = 0;
        int RubiesEarned = 0; // what reached the save
        int StageBefore = 0, StageAfter = 0;
        std::string Trouble; // why it gave up
    };

    explicit Autopilot(Session& session) : _session(session), _person(session) {}

    // Gives up after that long in the game's time.
    Outcome Play(float timeoutSeconds = 240);

private:
    void Steer();
    void Release();

    Session& _session;
    Player _person;
    bool _left = false, _right = false, _turbo = false;
};

} // namespace gm::lab
