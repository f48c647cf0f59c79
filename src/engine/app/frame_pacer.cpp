#include "engine/app/frame_pacer.h"

#include "engine/core/time.h"

#include <thread>

namespace gm {
namespace {

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;

// After a longer stall (a scene load, a dragged window) the lost time is dropped, not raced through.
constexpr int kMostFramesAtOnce = 6;

} // namespace

int FramePacer::WaitForFrames() {
    std::this_thread::sleep_until(_nextDue);
    const auto now = Clock::now();
    const auto due = 1 + (now - _nextDue) / kFrame;
    if (due > kMostFramesAtOnce) {
        _nextDue = now + kFrame;
        return kMostFramesAtOnce;
    }
    _nextDue += kFrame * due;
    return static_cast<int>(due);
}

} // namespace gm
