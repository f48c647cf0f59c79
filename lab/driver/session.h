#pragma once

#include "engine/app/engine.h"
#include "engine/app/frame_pacer.h"
#include "engine/core/log.h"

#include <functional>
#include <optional>
#include <vector>

namespace gm {

// No display, a fixed seed and a fixed date: the same run every time.
EngineOptions RepeatableOptions(Display output = Display::None);

// A running engine that is stepped by hand, and the failures that it has logged. With a window it keeps to real time as
// the game does: it hears the window's events before each frame and draws when the frames that were due have run.
class Session {
public:
    explicit Session(EngineOptions options = RepeatableOptions());

    Engine& engine() { return *_engine; }

    void RunFrames(int count = 1);
    void RunSeconds(float seconds); // real time
    // False when the condition has not come true within the time, or the window was closed.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 10);

    // Quits, and starts a new engine on the same data folder, `away` later. Nothing is installed in it. `meanwhile`
    // runs while no engine does, as someone changing the data folder's files would.
    void Restart(TimeSpan away = {}, const std::function<void()>& meanwhile = {});
    void Quit() { _engine.reset(); }

    // The errors and exceptions logged since the last call.
    std::vector<std::string> TakeFailures() { return std::exchange(_failures, {}); }

private:
    void Step();

    std::vector<std::string> _failures;
    LogSubscription _log;
    std::optional<Engine> _engine;
    FramePacer _pacer;
    int _framesDue = 0; // before the next picture
};

} // namespace gm
