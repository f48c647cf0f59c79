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
    // At a change of scene: lets go of the programs that the scene just left did not draw with, and once the next
    // has drawn its first frames, of those that it has not drawn with.
    void ForgetUnused();

private:
    struct Pipeline;

    // Shown says whether the picture is presented, which may show the world a frame late, or read back.
    enum class Use { Shown, ReadBack };
    void Compose(Use use);

    std::unique_ptr<Pipeline> _pipeline;
    RenderStats _lastFrame;
    int _framesUntilSecondLook = 0; // at the programs, after a change of scene
};

} // namespace gm
