#pragma once

#include "lab/driver/session.h"

#include <chrono>
#include <functional>
#include <thread>

namespace gm {

// Runs frames no faster than 200 a second until `done`. A test's frames otherwise run far ahead of the clock, while a
// server on this machine answers in its own time, so a wait counted in frames could end before any answer.
inline bool RunPacedUntil(Session& session, const std::function<bool()>& done, float timeoutSeconds = 30) {
    return session.RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return done();
        },
        timeoutSeconds);
}

} // namespace gm
