#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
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

// Three items side by side, with the connector that leads on to the next line or closes the kind. A press on an item
// reports the item, the line and whether it is the last.
template <class ItemButton, class Kind>
class ItemLine : public Component {
public:
    static constexpr int kPerLine = 3;

    std::vector<Ref<ItemButton>> Buts;
    Ref<Node> Connector_Line, Connector_End;

    void OnPressButton(int id) {
        if (OnPress)
            OnPress(id, _lineID, _lastLine);
    }
    int LineID() const { return _lineID; }
    bool IsLastLine() const { return _lastLine; }

protected:
    // The first `nums` buttons show the items of the line, found by their index in the kind.
    void InitLine(Kind kind, int nums, int lineId, Action<int, int, bool> onPress, bool lastLine,
                  int (*idAt)(Kind, int)) {
        _lineID = lineId;
        _lastLine = lastLine;
        OnPress = std::move(onPress);
        for (const Ref<ItemButton>& button : Buts)
            button->node().SetActive(false);
        for (int i = 0; i < nums && i < std::ssize(Buts); ++i)
            Buts[static_cast<std::size_t>(i)]->Init(kind, idAt(kind, lineId * kPerLine + i),
                                                    Bind(this, &ItemLine::OnPressButton));
        if (Connector_Line)
            Connector_Line->SetActive(!lastLine);
        if (Connector_End)
            Connector_End->SetActive(lastLine);
    }

private:
    int _lineID = 0;
    bool _lastLine = false;
    Action<int, int, bool> OnPress;
};

} // namespace gm
