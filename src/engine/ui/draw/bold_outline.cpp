/*
 * Thickens a picture's outline by spreading its alpha in twelve directions, in the ink's color,
 * and drawing the picture on top.
 */
#include "engine/ui/draw/bold_outline.h"

namespace gm {
namespace {

constexpr float kThickness = 0.02f; // of the picture's width
constexpr int kDirections = 12;

Image Outlined(const Image& picture, Color ink) {
    Image result(picture.Width, picture.Height, Pixel::From(ink.WithAlpha(0)));
    for (int direction = 0; direction < kDirections; ++direction) {
        const float angle = 2 * kPi * direction / kDirections;
        // A picture 200 wide spreads by 4 pixels; the width serves both axes, so the line is even.
        const int dx = RoundToInt(std::cos(angle) * kThickness * picture.Width);
        const int dy = RoundToInt(std::sin(angle) * kThickness * picture.Width);
        // The bounds keep y + dy inside the picture.
        for (int y = std::max(0, -dy); y < std::min(picture.Height, picture.Height - dy); ++y) {
            for (int x = std::max(0, -dx); x < std::min(picture.Width, picture.Width - dx); ++x)
                result.At(x, y).a = std::max(result.At(x, y).a, picture.At(x + dx, y + dy).a);
        }
    }
    result.Draw(picture, 0, 0);
    return result;
}

} // namespace

TexturePtr WithBoldOutline(const TexturePtr& texture, Color ink) {
    // Captured by value, since the pixels are made later.
    const auto produce = [texture, ink] { return Outlined(texture->CopyPixels(), ink); };
    return Texture::Lazy(texture->Width(), texture->Height(), produce, {.Mipmaps = true});
}

} // namespace gm
