#pragma once

#include "engine/core/event.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

#include <utility>
#include <vector>

namespace gm::Zephran::DebugModule {

// Fingers swept together down the screen, or up it. It fires on every frame for as long as they stay past the mark.
class SwipeHandler : public Component {
public:
    using myDelegate = Event<>;

    // Of the screen's height, that every finger must travel.
    static constexpr float kTravel = 0.3f;

    myDelegate onShow; // down
    myDelegate onHide; // up
    int minTouchCount = 3;

    void SetTouchCount(int touchCount) { minTouchCount = touchCount; }
    bool checkSwipe(bool down) const;

private:
    void OnFrame() override;

    // Finger id, and where it went down: pixels from the bottom left.
    std::vector<std::pair<int, Vec2>> allTouches;
};

} // namespace gm::Zephran::DebugModule
