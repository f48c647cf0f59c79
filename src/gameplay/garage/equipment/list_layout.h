#pragma once

#include "engine/scene/node.h"

namespace gm {

// Moves an item list's info panel to stand right after the line that was pressed, among its siblings.
inline void PlaceAfterLine(Node& panel, const Node& line) {
    const int lineIndex = line.SiblingIndex();
    panel.SetSiblingIndex(panel.SiblingIndex() > lineIndex ? lineIndex + 1 : lineIndex);
}

} // namespace gm
