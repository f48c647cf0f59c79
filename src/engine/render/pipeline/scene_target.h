#pragma once

#include "engine/math/vec.h"
#include "engine/render/gpu/texture_object.h"

#include <array>

namespace gm {

class ScreenEffect;

// Pictures are drawn bottom row first, and textures hold the top row first.
enum class Flip { No, UpsideDown };

// Stretches a picture over the bound framebuffer.
void CopyPicture(const gpu::TextureObject& picture, Flip flip);
// The same, smoothing the edges of a picture that was drawn without antialiasing.
void CopyPictureSmoothed(const gpu::TextureObject& picture);

// The colour and depth that cameras draw into, and the pictures that screen effects pass between them.
class SceneTarget {
public:
    // Starts a new picture.
    void Begin(int width, int height, bool antialiased);

    // For drawing on top of all that has been done so far.
    void Bind();
    void Apply(ScreenEffect& effect, Vec2 clipRange);
    // All that has been done so far. This changes the bound framebuffer.
    gpu::TextureObject& Picture();

private:
    // Where the newest picture is.
    enum class Holder { Framebuffer, Canvas, FirstSpare, SecondSpare };

    void Allocate(int width, int height);
    void Resolve(gpu::TextureObject& destination, unsigned what);
    gpu::TextureObject& PictureIn(Holder holder);

    bool _antialiased = false;
    Holder _newest = Holder::Framebuffer;
    gpu::Object _framebuffer;
    gpu::Object _colorSamples, _depthSamples; // when antialiased; otherwise the framebuffer holds the next two
    gpu::TextureObject _canvas, _depth;
    std::array<gpu::TextureObject, 2> _spares;
};

} // namespace gm
