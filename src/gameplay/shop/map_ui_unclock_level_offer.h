#pragma once

#include "engine/scene/component.h"

namespace gm {

// The offer to repair a road block with rubies, shown beside the briefing of a blocked level.
class Map_UI_UnclockLevelOffer : public Component {
public:
    void ReInit(int lockedBlockId);
    void TryShow();
    void Hide();
};

} // namespace gm
