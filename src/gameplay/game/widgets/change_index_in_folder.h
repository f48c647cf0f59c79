#pragma once

#include "engine/scene/component.h"

namespace gm {

// Walks one node through its siblings' drawing order, round and round.
class ChangeIndexInFolder : public Component {
public:
    Ref<Node> TransformParent;
    Ref<Node> TransformToMove;

    void OnStart() override { StartRoutine(Cycle()); }

private:
    Routine Cycle();
};

} // namespace gm
