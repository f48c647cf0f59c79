#include "gameplay/debug/console.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

#include <cmath>

namespace gm::Zephran::DebugModule {

void Console::OnStart() {
    node().MakePersistent();
}

int Console::fixedSizeX() {
    if (_fixedSizeX == 0) {
        // The width of the view the text sits in, not the screen's: our console is a window narrower than the
        // screen, and lines as wide as the screen would run out of it.
        const Widget* parent = text->widget().Parent();
        _fixedSizeX = ToInt(parent ? parent->Width() : text->widget().Width());
    }
    return _fixedSizeX;
}

void Console::Toggle() {
    node().SetActive(!node().IsActiveSelf());
}

// Each addition starts on a line of its own, so the view begins with a blank line.
void Console::AddText(const std::string& addText) {
    text->SetText("\n" + text->Text() + addText);
    UpdateSize();
}

void Console::ClearText() {
    text->SetText("");
    UpdateSize();
}

void Console::UpdateSize() {
    Widget& widget = text->widget();
    widget.SetSize({static_cast<float>(fixedSizeX()), widget.Height()}); // the width first: it wraps there
    widget.SetSize({static_cast<float>(fixedSizeX()), std::floor(text->PreferredHeight())});
    if (scroller)
        scroller->SetVerticalPosition(0);
}

} // namespace gm::Zephran::DebugModule
