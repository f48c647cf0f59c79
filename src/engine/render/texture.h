#pragma once

#include <functional>
#include <memory>

#include "engine/render/image.h"

namespace gm {

namespace gpu {
class TextureObject;
}

struct TextureSettings {
    bool Repeat = false; // otherwise the edge pixels go on for ever
    bool Smooth = true;
    bool Mipmaps = false; // for pictures drawn at less than half their size
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A picture for drawing with; uv (0, 0) is its top left corner. It reaches the graphics card when first drawn, so
// textures can be made and passed around in a game that has no window. A lazy texture that nobody edits lets go of its
// pixels once they are on the card, and produces them again if they are asked for.
class Texture {
public:
    static TexturePtr FromImage(Image image, TextureSettings settings = {});
    // `produce` runs when the pixels are first needed, which without drawing is never. It may take a snapshot.
    static TexturePtr Lazy(int width, int height, std::function<Image()> produce, TextureSettings settings = {});
    // A picture built up in patches (Update), such as an atlas of letters. Once on the card it keeps no pixels of its
    // own: later patches go to the card as they are, and reading it reads the card's copy. It lasts no longer than the
    // window, which holds its only copy.
    static TexturePtr Blank(int width, int height, Pixel fill);
    // A blank texture for a camera to draw into.
    static TexturePtr RenderTarget(int width, int height);

    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }

    // The pixels, produced now if the texture is lazy. A render target has none.
    const Image& Pixels() const;
    // A copy of the pixels. A lazy texture that holds none produces them for the caller alone and still holds none,
    // so that a picture made from another one does not keep both.
    Image CopyPixels() const;
    // The same for changing; the whole picture is sent again when next drawn.
    Image& EditPixels();
    // Replaces a rectangle, and sends only the rows it touches.
    void Update(int x, int y, const Image& patch);
    // For render targets. The contents are lost.
    void Resize(int width, int height);

    // The up-to-date copy on the graphics card. Only while drawing.
    gpu::TextureObject& OnGpu() const;

private:
    Texture(int width, int height, TextureSettings settings);

    int _width;
    int _height;
    TextureSettings _settings;
    mutable Image _image;
    mutable bool _hasPixels = false; // _image holds the picture, made or produced
    bool _edited = false;            // changed after it was made, so it can no longer be produced again
    std::function<Image()> _produce;
    mutable int _staleTop = 0; // the rows from here up to _staleBottom have yet to be sent
    mutable int _staleBottom = 0;
    mutable std::unique_ptr<gpu::TextureObject> _object;

    struct Patch {
        int X, Y;
        Image Pixels;
    };
    void TakeBackFromCard() const;
    bool _onCard = false;                // a blank texture whose pixels the card alone holds once it has them
    mutable std::vector<Patch> _patches; // for the card, made since it last had them
};

} // namespace gm
