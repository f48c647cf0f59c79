#pragma once

#include "engine/core/global.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string_view>

namespace gm {

// Window pixels from the top left; inside Gui::Window, from that window's.
struct GuiRect {
    float X = 0, Y = 0, Width = 0, Height = 0;
};

// Immediate-mode widgets for developers' tools, drawn over everything else. They work without a display too.
class Gui {
public:
    enum class Align { TopLeft, Center };

    // These hold for the widgets that follow, until the end of the component's OnGui.
    float FontSize = 16; // pixels
    Color TextColor;

    void Box(GuiRect rect);
    void Label(GuiRect rect, std::string_view text, Align align = Align::TopLeft);
    // True in the frame in which it is clicked.
    bool Button(GuiRect rect, std::string_view text);
    // Appears at `rect`, and returns where it has been dragged to.
    GuiRect Window(int id, GuiRect rect, bool draggable, const std::function<void()>& content);
};

// A component with immediate-mode widgets. An override of OnEnable or OnDisable must call this class's.
class GuiComponent : public Component {
public:
    // Once a frame, after the late callbacks.
    virtual void OnGui(Gui& gui) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

// Runs and draws the GuiComponents. It costs nothing while there are none.
class DebugGui : public Service<DebugGui> {
public:
    DebugGui();
    ~DebugGui();

    void RunPass();

private:
    friend class GuiComponent;
    class Backend;

    RefList<GuiComponent> _components;
    std::unique_ptr<Backend> _backend;
};

} // namespace gm
