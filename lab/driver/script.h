#pragma once

#include "app/launch.h"
#include "lab/driver/player.h"

#include <ostream>

namespace gm {

// Runs the game from a text of steps, one a line; docs/lab.md lists them.
class Script {
public:
    // Launches the game in `session`. What steps print goes to `output`.
    Script(Session& session, LaunchTarget target, std::ostream& output);

    // Throws at the first step that fails or logs an error, naming its line.
    void Run(std::string_view text);
    int StepsRun() const { return _stepsRun; }

private:
    class Words;

    void RunStep(Words& words);
    void Launch();

    void Wait(Words& words);
    void PressKey(Words& words);
    void Tap(Words& words);
    void Hold(Words& words);
    void Drag(Words& words);
    void Clock(Words& words);
    void Restart(Words& words);
    void Shot(Words& words);
    void Widgets(Words& words);
    void Save(Words& words);

    Session& _session;
    Player _player;
    LaunchTarget _target;
    std::ostream& _output;
    int _stepsRun = 0;
};

} // namespace gm
