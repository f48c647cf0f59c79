#pragma once

#include "content/kit/ui/theme.h"

namespace gm {

class BarSystem;
class Node;

struct WorldBarLook {
    float Height = 2;   // above the parent's origin
    float Width = 1.5f; // units
    ui::Role Fill = ui::Role::Close;
    bool HidesWhenFull = false;
};

// A bar that floats above `parent`, full to begin with. What it loses stays white for a moment.
BarSystem& AddWorldBar(Node& parent, const WorldBarLook& look);

} // namespace gm
