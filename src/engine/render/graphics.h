#pragma once

#include "engine/core/global.h"
#include "engine/render/image.h"

#include <memory>

namespace gm {

// What one frame sent to the graphics card, over all passes and the interface.
struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

// Draws the cameras and the overlays. With no display it draws nothing, and its pictures are blank.
class Graphics : public Service<Graphics> {
public:
    Graphics();
    ~Graphics();

    // Draws the present state and shows it.
    void DrawFrame();
    // Draws the present state and reads it back, at the window's size.
    Image Capture();
    // Returns when all drawing is really done. For timing it.
    void WaitUntilDrawn();
    RenderStats LastFrame() const { return _lastFrame; }

private:
    struct Pipeline;

    void Compose();

    std::unique_ptr<Pipeline> _pipeline;
    RenderStats _lastFrame;
};

} // namespace gm
