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
    // When a load replaces the scenes, before the next is built: lets go of everything that drawing makes again as it
    // needs it, the programs, the pictures drawn into and the buffers refilled every frame. In software these are
    // tens of MiB, which the next scene's build would otherwise find beside its own.
    void LetGoBeforeBuilding();
    // At a change of scene, and once the next has drawn its first frames: lets go of the programs that have not been
    // drawn with since.
    void ForgetUnused();

private:
    struct Pipeline;

    // Shown says whether the picture is presented, which may show the world a frame late, or read back.
    enum class Use { Shown, ReadBack };
    void Compose(Use use);

    std::unique_ptr<Pipeline> _pipeline;
    RenderStats _lastFrame;
    int _framesUntilSecondLook = 0; // at the programs, after a change of scene
    int _roundDrawn = 0;            // the round of programs of the last frame drawn
};

} // namespace gm
