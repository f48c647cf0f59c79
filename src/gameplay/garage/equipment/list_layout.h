#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace gm {

// Moves an item list's info panel to stand right after the line that was pressed, among its siblings.
inline void PlaceAfterLine(Node& panel, const Node& line) {
    const int lineIndex = line.SiblingIndex();
    panel.SetSiblingIndex(panel.SiblingIndex() > lineIndex ? lineIndex + 1 : lineIndex);
}

// A folding kind of an item list: its lines in use show while it is unfolded, with the mark of the way it would go.
template <class Line>
void ShowFold(const std::vector<Ref<Line>>& lines, int usedLines, bool unfolded, const Ref<Node>& foldMark,
              const Ref<Node>& unfoldMark) {
    for (int line = 0; line < std::ssize(lines); ++line)
        lines[static_cast<std::size_t>(line)]->node().SetActive(unfolded && line < usedLines);
    if (foldMark)
        foldMark->SetActive(unfolded);
    if (unfoldMark)
        unfoldMark->SetActive(!unfolded);
}

// Another line like the first, placed after the last; its buttons are its own.
template <class Line>
Ref<Line> CloneLine(const std::vector<Ref<Line>>& lines) {
    Node& made = Clone(lines.front()->node(), lines.front()->node().Parent());
    made.SetSiblingIndex(lines.back()->node().SiblingIndex() + 1);
    return made.template Get<Line>();
}

// The connector under a line leads on to the next one; the last line's closes the kind.
inline void ShowConnector(const Ref<Node>& toNext, const Ref<Node>& end, bool lastLine) {
    if (toNext)
        toNext->SetActive(!lastLine);
    if (end)
        end->SetActive(lastLine);
}

} // namespace gm
