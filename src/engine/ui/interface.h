#pragma once

#include <memory>

#include "engine/core/global.h"
#include "engine/ui/widget.h"

namespace gm {

class PointerRouter;

// The canvases on the screen: their order, their pointer events, their layout and their drawing.
class Interface : public Service<Interface> {
public:
    Interface();
    ~Interface();

    static Vec2 ScreenSize();
    // The frontmost widget that takes the pointer at a window pixel, or null.
    static Ref<Widget> HitTest(Vec2 pixels);

    // The enabled ones, back to front.
    const std::vector<Canvas*>& Canvases();
    void Draw(DrawList& list);

    // The engine calls these at a frame's start and end.
    void DispatchInput();
    void UpdateLayout();

private:
    friend class Canvas;
    class Painter;

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    std::vector<Canvas*> _canvases;
    Vec2 _laidOutFor;
    std::unique_ptr<PointerRouter> _router;
    std::unique_ptr<Painter> _painter;
};

} // namespace gm
