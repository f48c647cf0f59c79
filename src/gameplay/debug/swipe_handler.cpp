/*
 * Remembers where each finger went down and compares that with where it is now. OnFrame keeps the
 * list in step with the input before checkSwipe reads it.
 */
#include "gameplay/debug/swipe_handler.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

#include <algorithm>

namespace gm::Zephran::DebugModule {

void SwipeHandler::OnFrame() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began)
            allTouches.emplace_back(touch.Id, touch.Position);
        else if (touch.IsOver())
            std::erase_if(allTouches, [&](const auto& entry) { return entry.first == touch.Id; });
    }
    if (std::ssize(allTouches) < minTouchCount)
        return;
    if (checkSwipe(true))
        onShow.Fire();
    else if (checkSwipe(false))
        onHide.Fire();
}

// With no fingers at all the answer is true, so the count test in OnFrame must come first, with a
// minimum of at least 1.
bool SwipeHandler::checkSwipe(bool down) const {
    const std::span<const Touch> touches = Input::Touches();
    // A finger that lifts this frame is already off the list but still among the touches, so that
    // frame does not count.
    if (touches.size() != allTouches.size())
        return false;
    const float least = kTravel * static_cast<float>(Screen::Height());
    for (const Touch& touch : touches) {
        const auto entry =
            std::ranges::find_if(allTouches, [&](const auto& candidate) { return candidate.first == touch.Id; });
        if (entry == allTouches.end())
            return false;
        // Heights grow upwards. On a screen 1000 high the mark is 300: from 900 to 550 is 350
        // down, which passes, and -350 up.
        const float travel = down ? entry->second.y - touch.Position.y : touch.Position.y - entry->second.y;
        if (travel < least)
            return false;
    }
    return true;
}

} // namespace gm::Zephran::DebugModule
