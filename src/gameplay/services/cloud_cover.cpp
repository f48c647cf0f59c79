/*
 * Captures the screen, resamples it to a fixed size and returns the bytes of a PNG, which it
 * writes to a temporary folder and reads back.
 */
#include "gameplay/services/cloud_cover.h"

#include "engine/render/graphics.h"
#include "platform/user_folders.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace gm::CloudCover {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 700;

// As wide as the screen and 700 of its pixels to each 1024, from the bottom up.
Image Cover(const Image& screen) {
    Image cover(kWidth, kHeight);
    // A 1080 x 1920 screen gives 1080 * 700 / 1024 = 738 rows, taken from row 1182 on. At 1920 x
    // 1080 the result, 1312, is capped to the 1080 rows there are.
    const int height = std::min(screen.Height, screen.Width * kHeight / kWidth);
    for (int y = 0; y < kHeight; ++y) {
        const int fromY = screen.Height - height + y * height / kHeight;
        for (int x = 0; x < kWidth; ++x)
            cover.At(x, y) = screen.At(x * screen.Width / kWidth, fromY);
    }
    return cover;
}

} // namespace

std::optional<std::string> TakePng() {
    if (!Graphics::Exists())
        return std::nullopt;
    const Image screen = Graphics::Current().Capture();
    if (screen.Pixels.empty() || screen.Width <= 0 || screen.Height <= 0)
        return std::nullopt;
    // Declared before the stream, so the folder object is destroyed after the file has been
    // closed.
    const TemporaryFolder folder;
    const std::filesystem::path path = std::filesystem::path(folder.Path()) / "cover.png";
    if (!Cover(screen).SavePng(path))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace gm::CloudCover
