#pragma once

#include "engine/math/random.h"
#include "lab/driver/player.h"
#include "lab/driver/save_presets.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace gm {

// Plays the game like a cat on the keyboard: random taps, drags, keys, back presses, focus losses, pauses, clock jumps
// and restarts, and after each one looks for what must never happen. It is repeatable: one seed, one run.
class Monkey {
public:
    struct Options {
        uint64_t Seed = 1;
        int Frames = 10'000;
        SaveStart Start = SaveStart::New;
        bool Trace = false; // prints each action
    };

    // Starts the game in `session`, on the save that `options` asks for.
    Monkey(Session& session, Options options);

    // Runs until the frames are spent or too many problems have been seen. Returns the problems, each seen once.
    std::vector<std::string> Run();
    int ActionsRun() const { return _actions; }
    int Restarts() const { return _restarts; }
    // How many actions were taken on each scene.
    const std::map<std::string, int>& ScenesVisited() const { return _scenes; }

private:
    struct Action;

    void Launch();
    void Act();
    void Look(std::string_view action);
    void Report(std::string problem);
    std::string ScreenName() const;

    void TapWidget();
    void TapGoButton();
    void TapMapThing();
    void TapAnywhere();
    void DragAnywhere();
    void PressKey();
    void PressBack();
    void LoseFocus();
    void Pause();
    void JumpClock();
    void RestartGame();
    void Idle();

    Vec2 AnyPoint();
    int Frames() const;

    Session& _session;
    Player _player;
    Options _options;
    RandomStream _random;
    int _startFrame = 0;
    int _framesBefore = 0; // run by engines that have since been restarted
    int _actions = 0;
    int _restarts = 0;
    std::optional<int> _nothingToPressSince; // the frame
    std::string _target;                     // of the action being taken, for the trace
    std::deque<std::string> _lastActions;
    std::vector<std::string> _problems;
    std::set<std::string> _seen;
    std::map<std::string, int> _scenes;
    std::map<std::string, int> _pressed; // times, by the widget's name and text
};

} // namespace gm
