#pragma once

#include "engine/scene/node.h"

namespace gm {

class Rotator;

// Lets only the rotators near the player's car run. Each frame it looks at a sixtieth of them.
class DisablingRotatorByDistance : public Component {
public:
    float distance = 30;
    RefList<Rotator> _rotatorsList; // left empty, it takes every rotator loaded

    // Ends the checks for good. The rotators stay as they are.
    void Disable() { _isActive = false; }

private:
    static constexpr size_t kSlots = 60;

    void OnStart() override;
    void OnFrame() override;
    Routine FindPlayer();

    size_t _iterator = 0; // the slot checked this frame
    Ref<Node> _transformToCheck;
    bool _isActive = true;
};

// The same in a simpler way: it looks at all the rotators in one frame out of 21.
class DinamObject : public Component {
public:
    RefList<Rotator> listPhisic; // left empty, it takes the active rotators
    float distance = 30;

private:
    void OnFrame() override;

    int ticks = 0;
};

} // namespace gm
