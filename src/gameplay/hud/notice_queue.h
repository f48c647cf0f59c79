#pragma once

#include "engine/core/event.h"
#include "engine/scene/routine.h"

#include <deque>

namespace gm {

// Notices that share one place on the screen, and so take turns.
class NoticeQueue {
public:
    void Add(Action<> show) { _notices.push_back(std::move(show)); }
    void Clear() { _notices.clear(); }
    // The notice being shown still counts.
    bool IsEmpty() const { return _notices.empty(); }

    // Never ends: the queue's owner starts it, and stops it before calling Clear.
    Routine Play(float secondsEach) {
        while (true) {
            if (IsEmpty()) {
                co_await NextFrame();
                continue;
            }
            _notices.front()();
            co_await Seconds(secondsEach);
            _notices.pop_front();
        }
    }

private:
    std::deque<Action<>> _notices;
};

} // namespace gm
