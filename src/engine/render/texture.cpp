/*
 * Keeps a picture in up to two places, _image in main memory and _object on the card, and moves it
 * between them on demand. Pixels() fills _image by producing it or by reading the card back, while
 * OnGpu() sends what the card lacks and may then empty _image again. _hasPixels tells whether
 * _image counts, and _staleTop and _staleBottom bound the rows still to be sent.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/render/gpu/context.h"
#include "engine/render/gpu/texture_object.h"

namespace gm {

Texture::Texture(int width, int height, TextureSettings settings)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _settings(settings) {}

// The header only declares TextureObject, so the unique_ptr to it has to be destroyed here, where
// the type is complete.
Texture::~Texture() = default;

TexturePtr Texture::FromImage(Image image, TextureSettings settings) {
    TexturePtr texture(new Texture(image.Width, image.Height, settings));
    texture->_image = std::move(image);
    texture->_hasPixels = true;
    return texture;
}

TexturePtr Texture::Lazy(int width, int height, std::function<Image()> produce, TextureSettings settings) {
    TexturePtr texture(new Texture(width, height, settings));
    texture->_produce = std::move(produce);
    return texture;
}

TexturePtr Texture::Blank(int width, int height, Pixel fill) {
    TexturePtr texture = FromImage(Image(width, height, fill));
    texture->_onCard = true;
    return texture;
}

TexturePtr Texture::RenderTarget(int width, int height) {
    return TexturePtr(new Texture(width, height, {}));
}

const Image& Texture::Pixels() const {
    if (!_hasPixels && _produce) {
        _image = _produce();
        _hasPixels = true;
    } else if (!_hasPixels && _onCard) {
        TakeBackFromCard();
    }
    return _image;
}

void Texture::TakeBackFromCard() const {
    if (_object && _object->Holds(_width, _height)) {
        const gpu::StateGuard reading; // it binds the texture's framebuffer
        _image = _object->Read();
    } else {
        _image = Image(_width, _height);
    }
    // These patches were waiting for the next OnGpu(), so the copy just read from the card lacks
    // them.
    for (const Patch& patch : _patches)
        _image.Draw(patch.Pixels, patch.X, patch.Y);
    _patches.clear();
    _hasPixels = true;
    _staleTop = 0;
    _staleBottom = _height;
}

Image Texture::CopyPixels() const {
    return !_hasPixels && _produce ? _produce() : Pixels();
}

Image& Texture::EditPixels() {
    Pixels();
    _edited = true;
    _staleTop = 0;
    _staleBottom = _height;
    return _image;
}

void Texture::Update(int x, int y, const Image& patch) {
    const bool toCard = _onCard && !_hasPixels; // the card holds the rest
    const Image& pixels = toCard ? _image : Pixels();
    _edited = true;
    if (x < 0 || y < 0 || x + patch.Width > (toCard ? _width : pixels.Width) ||
        y + patch.Height > (toCard ? _height : pixels.Height)) {
        throw std::out_of_range("Texture::Update: the patch must lie within the texture");
    }
    if (patch.Pixels.empty()) {
        return;
    }
    if (toCard) {
        _patches.push_back({x, y, patch});
        return;
    }
    for (int row = 0; row < patch.Height; ++row) {
        std::copy_n(&patch.At(0, row), patch.Width, &_image.At(x, y + row));
    }
    // An empty range takes y as its top, since min with the resting 0 would send rows from the
    // very start. With rows 10 to 20 stale, a patch of 3 rows at y 5 widens the range to 5 to 20.
    _staleTop = _staleTop < _staleBottom ? std::min(_staleTop, y) : y;
    _staleBottom = std::max(_staleBottom, y + patch.Height);
}

void Texture::Resize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _image = {};
}

gpu::TextureObject& Texture::OnGpu() const {
    const bool letGo = (_produce || _onCard) && !_hasPixels;
    // The object is asked about its own size, because a produced image may differ from _width and
    // _height.
    if (letGo && _object && _object->Holds(_object->Width(), _object->Height())) {
        for (const Patch& patch : _patches)
            _object->UploadPatch(patch.Pixels, patch.X, patch.Y);
        _patches.clear();
        return *_object; // the card has the only copy, and it is up to date
    }
    const bool hasPixels = !Pixels().Pixels.empty();
    const int width = hasPixels ? _image.Width : _width;
    const int height = hasPixels ? _image.Height : _height;
    if (!_object || !_object->Holds(width, height)) {
        _object = std::make_unique<gpu::TextureObject>(width, height, gpu::TextureObject::Format::Color, _settings);
        _object->UploadRows(hasPixels ? _image : Image(width, height), 0, height);
    } else if (hasPixels && _staleTop < _staleBottom) {
        _object->UploadRows(_image, _staleTop, std::min(_staleBottom, height));
    }
    _staleTop = _staleBottom = 0;
    // A producer can make the pixels again and a blank texture can read them back, so their memory
    // is let go. An edited lazy picture stays, because producing it again would lose the edits. A
    // reference from Pixels() sees an empty image after this.
    if (hasPixels && ((_produce && !_edited) || _onCard)) {
        _image = {};
        _hasPixels = false;
    }
    return *_object;
}

} // namespace gm
