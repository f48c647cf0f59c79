#pragma once

#include <cstdint>

namespace gm {

struct Resolution {
    int Width = 0;
    int Height = 0;
    int RefreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

// The window and the size the world is drawn at. All of it works with no window.
class Screen {
public:
    // The window in pixels: the space of the interface, the pointer and a camera's screen points.
    static int Width();
    static int Height();
    // The device's own resolution, which is the window's. SetResolution never changes it.
    static Resolution Native();

    // Draws the world at this size and stretches it over the window; the interface stays sharp. It is kept as a
    // fraction of the size that Native gave last, so it follows the window when that is resized.
    static void SetResolution(int width, int height);
    static Resolution RenderSize();

    static bool IsFullscreen();
    static void SetFullscreen(bool fullscreen);

    // Resizes the window, or what stands in for it.
    static void Resize(int width, int height);

    // Pictures put on screen since the start: a slow machine runs more frames than it shows. None with no window.
    static int64_t PicturesShown();
};

// What the player's settings switch.
struct Quality {
    int Level = 1; // 0 draws no shadows
    bool Outlines = true;
    bool Antialiasing = true;

    static Quality& Current();
};

} // namespace gm
