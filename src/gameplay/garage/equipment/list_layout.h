#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace gm {

// Moves an item list's info panel to stand right after the line that was pressed, among its siblings.
inline void PlaceAfterLine(Node& panel, const Node& line) {
    const int lineIndex = line.SiblingIndex();
    panel.SetSiblingIndex(panel.SiblingIndex() > lineIndex ? lineIndex + 1 : lineIndex);
}

// A folding kind of an item list: its lines in use show while it is unfolded, with the mark of the way it would go.
inline void ShowFold(const std::vector<Ref<Node>>& lines, int usedLines, bool unfolded, const Ref<Node>& foldMark,
                     const Ref<Node>& unfoldMark) {
    for (int line = 0; line < std::ssize(lines); ++line)
        lines[static_cast<std::size_t>(line)]->SetActive(unfolded && line < usedLines);
    if (foldMark)
        foldMark->SetActive(unfolded);
    if (unfoldMark)
        unfoldMark->SetActive(!unfolded);
}

} // namespace gm
