#pragma once

#include "lab/driver/player.h"

#include <deque>

namespace gm {
class Level_Controller;
}

namespace gm::lab {

// Plays the stage that is loading as a person would: it follows the mission arrow (or, without one, makes for the
// nearest enemy or town car), steers with the arrow keys, takes the turbo on long runs, makes for a heart when hurt,
// drops bombs on those who crowd it, takes a revive by video, and takes the reward. It reads the world and never writes
// to it; its keys and taps go to the sink.
class Autopilot {
public:
    struct Outcome {
        bool IsWon = false;
        bool HasEnded = false;
        bool HasLeft = false; // the reward was taken and the level left
        float SecondsOfPlay = 0;
        int RubiesEarned = 0;     // what reached the save on the disk
        int ObjectsSmashed = 0;   // broken on the way, mission targets and street dressing alike
        int RoadsideStanding = 0; // breakable dressing by the roads, as play began
        int StageBefore = 0, StageAfter = 0;
        std::string Trouble; // why it gave up
    };

    explicit Autopilot(Session& session, InputSink& sink = InjectedInput())
        : _session(session), _sink(sink), _person(session, sink) {}

    // Told as the countdown shows, a while into play and as the results offer the reward: "countdown", "play",
    // "results".
    void (*OnMoment)(std::string_view moment) = nullptr;
    // How long it looks at the results before it takes the reward.
    float SecondsOnResults = 0;
    // Else a revive is taken only with a booster the player owns.
    bool WatchesVideos = true;
    // Prints once a second of play what is left, where the car is and who is about, to watch a stage in words.
    bool Traces = false;
    // A person's hands follow what they see this long after: the steering and turbo keys go down and up late.
    float ReactionSeconds = 0;
    // Plays as a new player does: steers and takes the turbo, also to get unstuck, but drops no bombs and does not back
    // out with both keys.
    bool Newcomer = false;

    // Gives up after that long in the game's time.
    Outcome Play(float timeoutSeconds = 240);

private:
    void PlayFrame(Level_Controller& level, Outcome& outcome);
    bool TakeReward();
    bool IsPinned(Vec3 at);
    void Steer();
    void Press(bool left, bool right, bool turbo);
    void Bomb(Level_Controller& level);
    void Release();
    void Tell(std::string_view moment) const;

    Session& _session;
    InputSink& _sink;
    Player _person;
    bool _left = false, _right = false, _turbo = false, _bombing = false;
    float _sinceBomb = 0;           // seconds
    float _stuck = 0, _unstick = 0; // seconds
    Vec3 _anchor;                   // where it has kept near for _pinned seconds
    float _pinned = 0, _backing = 0;
    float _kicking = 0;         // seconds of turbo left to get unstuck by
    bool _isRunningOut = false; // too close to turn onto a target: driving on until there is room
    bool _hasSeenCountdown = false, _hasSeenPlay = false;
    float _chasing = 0, _offDrops = 0; // seconds on the present detour for drops, and since it last went for one
    float _mending = 0;                // seconds on the way to a heart
    RefList<Node> _passedDrops;        // drops and hearts given up as out of reach
    struct Keys {
        bool Left, Right, Turbo;
    };
    std::deque<Keys> _intended; // a frame each, the oldest first
};

} // namespace gm::lab
