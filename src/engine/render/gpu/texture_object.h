#pragma once

#include "engine/render/gpu/object.h"
#include "engine/render/texture.h"

namespace gm::gpu {

// A texture's storage on the graphics card.
class TextureObject {
public:
    enum class Format { Color, Depth, Shadow };

    TextureObject() = default;
    TextureObject(int width, int height, Format format, TextureSettings settings = {});

    // False once its context is gone.
    bool Holds(int width, int height) const { return _object && _width == width && _height == height; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    unsigned Id() const { return _object.Id(); }

    void UploadRows(const Image& image, int top, int bottom);
    // Puts a whole picture at (x, y), row 0 at the top.
    void UploadPatch(const Image& patch, int x, int y);
    // Binds a framebuffer with this texture alone, and sets the viewport to it.
    void DrawInto();
    unsigned FramebufferId();
    // Row 0 of the texture becomes the top row.
    Image Read();

private:
    Object _object;
    Object _framebuffer;
    int _width = 0;
    int _height = 0;
    Format _format = Format::Color;
    bool _mipmaps = false;
};

} // namespace gm::gpu
