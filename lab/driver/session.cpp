/*
 * Owns the engine and advances it a frame at a time; all the running methods end in Step, and
 * simulated time is counted in frames. The log listener gathers failures across restarts.
 */
#include "lab/driver/session.h"

#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/render/window.h"

#include <cstdlib>

namespace gm {
namespace {

int FramesIn(float seconds) {
    return RoundToInt(seconds * Time::kFramesPerSecond);
}

} // namespace

EngineOptions RepeatableOptions(Display output) {
    // A fixed wall clock keeps a run from depending on the day it is made.
    return {.Output = output, .WallClock = DateTime::From({2025, 3, 3, 12}, DateTimeKind::Utc)};
}

Session::Session(EngineOptions options)
    : _log([this, echo = std::getenv("GRINDMAW_LOG") != nullptr](const LogEntry& entry) {
          if (entry.IsFailure())
              _failures.push_back(Log::Describe(entry));
          if (echo)
              fmt::print(stderr, "[frame {}] {}\n", Time::FrameCount(), Log::Describe(entry));
      }),
      _engine(std::in_place, std::move(options)) {}

void Session::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        Step();
}

void Session::Step() {
    if (_engine->Options().Output == Display::Window) {
        // Drawing happens only when no frames are due. If the pacer then asks for 3, this step and
        // the next two run without another draw.
        if (_framesDue == 0) {
            _engine->Draw();
            _framesDue = _pacer.WaitForFrames();
        }
        --_framesDue;
        Window::Current().PumpEvents();
    }
    _engine->Frame();
}

void Session::RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool Session::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    // The condition is checked before the first frame and after each one, so a zero timeout still
    // checks once.
    for (int left = FramesIn(timeoutSeconds); !condition(); --left) {
        if (left <= 0 || _engine->IsQuitRequested())
            return false;
        Step();
    }
    return true;
}

void Session::Restart(TimeSpan away, const std::function<void()>& meanwhile) {
    // Copied, because the options go with the old engine; `meanwhile` runs while there is none.
    EngineOptions options = _engine->Options();
    options.WallClock = DateTime::UtcNow() + away;
    _engine.reset();
    if (meanwhile)
        meanwhile();
    _engine.emplace(std::move(options));
    _pacer = {};
    _framesDue = 0;
}

} // namespace gm
