#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/color.h"

namespace gm {

// A colour in four bytes, as pictures and the graphics card hold it.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

// A picture in memory. The top row comes first and alpha is not premultiplied.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {});

    Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

    // Lays another picture over this one with its top left corner at (x, y). What falls outside is cut off.
    void Draw(const Image& other, int x, int y);
    // Half as wide and high, each pixel the mean of four.
    Image Halved() const;
    // Turns it upside down, as a picture read back from the card comes bottom row first.
    void FlipRows();
    // Creates the folder if need be. False when the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;
};

} // namespace gm
