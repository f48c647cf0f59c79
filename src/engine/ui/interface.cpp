/*
 * Keeps the screen's canvases and takes them through a frame: input is dispatched, layouts are
 * brought up to date and the widgets are drawn into a list of quads. The painter prepares that
 * list in one step and draws it in another, and holds on to it in between because the renderer
 * keeps pointers into it. Drawing goes back to front and hit-testing front to back over one sorted
 * order.
 */
#include "engine/ui/interface.h"

#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/quad_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/widget_walk.h"

namespace gm {

class Interface::Painter final : public Overlay {
public:
    void PrepareOverlay(int /*width*/, int /*height*/) override {
        _prepared = false;
        _list.Clear();
        Interface::Current().Draw(_list);
        _renderer.Prepare(_list.Quads());
        _prepared = true;
    }
    // Only what this frame prepared: a preparation that failed half way leaves nothing to draw.
    void DrawOverlay(int width, int height) override {
        if (std::exchange(_prepared, false))
            _renderer.Draw(width, height);
    }

private:
    DrawList _list;
    QuadRenderer _renderer;
    bool _prepared = false;
};

Interface::Interface() : _router(std::make_unique<PointerRouter>()), _painter(std::make_unique<Painter>()) {
    Localization::LanguageChanged().Add([] {
        for (const Ref<Label>& label : FindComponents<Label>())
            label->Translate();
    });
}

Interface::~Interface() = default;

Vec2 Interface::ScreenSize() {
    return {static_cast<float>(std::max(Screen::Width(), 1)), static_cast<float>(std::max(Screen::Height(), 1))};
}

Ref<Widget> Interface::HitTest(Vec2 pixels) {
    const std::vector<Canvas*>& canvases = Current().Canvases();
    for (size_t i = canvases.size(); i-- > 0;) {
        if (Widget* hit = WidgetWalk::HitTest(canvases[i]->widget(), pixels))
            return hit;
    }
    return nullptr;
}

// Sorts the live list in place at each call. Equal sorting orders fall back on the instance id, so
// ids 7 and 3 come as 3, 7 every time.
const std::vector<Canvas*>& Interface::Canvases() {
    std::ranges::sort(_canvases, {},
                      [](const Canvas* each) { return std::pair(each->SortingOrder, each->InstanceId()); });
    return _canvases;
}

void Interface::Draw(DrawList& list) {
    UpdateLayout();
    for (Canvas* canvas : Canvases())
        WidgetWalk::Draw(canvas->widget(), list);
}

void Interface::DispatchInput() {
    Input::Advance();
    _router->Dispatch();
}

void Interface::UpdateLayout() {
    // The exchange stores the new size and gives the old one, so a resize throws the layouts away
    // once and not in every later frame.
    const bool resized = std::exchange(_laidOutFor, ScreenSize()) != ScreenSize();
    for (Canvas* canvas : _canvases) {
        if (resized)
            canvas->widget().InvalidateLayout();
        canvas->widget().UpdateLayout();
    }
}

} // namespace gm
