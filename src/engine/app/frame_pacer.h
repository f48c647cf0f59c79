#pragma once

#include <chrono>

namespace gm {

// Matches frames of logic to real time: a fast machine sleeps, and a slow one runs several between two pictures.
class FramePacer {
public:
    // Sleeps until a frame is due, and tells how many are.
    int WaitForFrames();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _nextDue = Clock::now();
};

} // namespace gm
