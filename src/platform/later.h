#pragma once

#include "engine/core/event.h"
#include "engine/core/global.h"

// How the local providers answer: never in the call that asks, always on the main thread in a later frame, as the
// phone's services do.
namespace gm::platform {

// Runs `answer` at the next frame. Answers queued in one frame run in the order queued.
void Later(Action<> answer);

// A switch that a test throws to make a service refuse whatever it is asked next.
class FaultSwitch {
public:
    void Fail(bool failing = true) { *_failing = failing; }
    bool IsFailing() { return *_failing; }

private:
    Global<bool> _failing;
};

} // namespace gm::platform
