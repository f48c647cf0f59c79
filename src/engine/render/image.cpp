/*
 * Converts colours to bytes and back, and combines pictures pixel by pixel. Draw and Halved both
 * mix through Mixture, which weighs each colour by its alpha and divides the weight out again, so
 * the results are not premultiplied.
 */
#include "engine/render/image.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <bit>

namespace gm {
namespace {

// Adds colours up by their alpha, so that the colour of a clear pixel counts for nothing.
class Mixture {
public:
    void Add(Pixel pixel, float share) {
        const Color color = pixel.ToColor();
        const float weight = color.a * share;
        _sum = {_sum.r + color.r * weight, _sum.g + color.g * weight, _sum.b + color.b * weight, _sum.a + weight};
    }

    Pixel Result() const {
        // With no alpha in the sum there is nothing to divide by, so the result is a clear pixel.
        return _sum.a > 0 ? Pixel::From({_sum.r / _sum.a, _sum.g / _sum.a, _sum.b / _sum.a, _sum.a}) : Pixel{};
    }

private:
    Color _sum{0, 0, 0, 0};
};

} // namespace

Pixel Pixel::From(const Color& color) {
    return std::bit_cast<Pixel>(color.Packed());
}

Color Pixel::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Image::Image(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

void Image::Draw(const Image& other, int x, int y) {
    for (int row = std::max(y, 0); row < std::min(y + other.Height, Height); ++row) {
        // Both loops are clipped to this picture, so x and y may be negative: at x = -3 the first
        // column drawn is 0, read from the other's column 3.
        for (int column = std::max(x, 0); column < std::min(x + other.Width, Width); ++column) {
            const Pixel over = other.At(column - x, row - y);
            Mixture mixture;
            mixture.Add(over, 1);
            // What lies below counts only as far as the upper pixel lets it through: alpha 0.5
            // over an opaque pixel gives weights 0.5 and 0.5, and the alpha adds up to 1.
            mixture.Add(At(column, row), 1 - over.a / 255.0f);
            At(column, row) = mixture.Result();
        }
    }
}

void Image::FlipRows() {
    for (int y = 0; y < Height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + Width, &At(0, Height - 1 - y));
}

Image Image::Halved() const {
    // An odd last row or column is dropped: a width of 5 gives 2, and column 4 is not read.
    Image half(Width / 2, Height / 2);
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            Mixture mixture;
            for (int corner = 0; corner < 4; ++corner) {
                mixture.Add(At(2 * x + corner % 2, 2 * y + corner / 2), 0.25f);
            }
            half.At(x, y) = mixture.Result();
        }
    }
    return half;
}

bool Image::SavePng(const std::filesystem::path& path) const {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    constexpr int kChannels = sizeof(Pixel);
    return !Pixels.empty() && stbi_write_png(path.c_str(), Width, Height, kChannels, Pixels.data(), 0) != 0;
}

} // namespace gm
