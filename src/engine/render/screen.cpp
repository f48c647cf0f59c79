/*
 * Answers questions about the window by asking the current one, and keeps the world's drawing size
 * as two shares of it. Native records the size that SetResolution divides by, and RenderSize
 * applies the shares to the window as it is now.
 */
#include "engine/render/screen.h"

#include "engine/core/global.h"
#include "engine/math/scalar.h"
#include "engine/render/window.h"

namespace gm {
namespace {

Global<Resolution> g_nativeRead;
Global<float> g_widthScale(1);
Global<float> g_heightScale(1);
Global<Quality> g_quality;

constexpr float kLeastRenderScale = 0.1f;

// Each side keeps its own share of the size Native gave, so that a width and a height truncated apart stay so.
float ShareOf(int pixels, int native, int now) {
    // Asking for 960 of a native 1920 gives 0.5, so a window later 1280 wide renders at 640. Until
    // Native has been read, the window's present size stands in.
    const float scale = static_cast<float>(pixels) / static_cast<float>(native > 0 ? native : now);
    // Zero or less asks for the full size.
    return pixels > 0 ? Clamp(scale, kLeastRenderScale, 1) : 1;
}

int Scaled(int pixels, float share) {
    // Even a tiny window leaves a pixel to draw into.
    return std::max(1, RoundToInt(static_cast<float>(pixels) * share));
}

} // namespace

int Screen::Width() {
    return Window::Current().Size().Width;
}

int Screen::Height() {
    return Window::Current().Size().Height;
}

Resolution Screen::Native() {
    g_nativeRead = Window::Current().Size();
    return *g_nativeRead;
}

void Screen::SetResolution(int width, int height) {
    g_widthScale = ShareOf(width, g_nativeRead->Width, Width());
    g_heightScale = ShareOf(height, g_nativeRead->Height, Height());
}

Resolution Screen::RenderSize() {
    return {Scaled(Width(), *g_widthScale), Scaled(Height(), *g_heightScale), Window::Current().Size().RefreshRate};
}

bool Screen::IsFullscreen() {
    return Window::Current().IsFullscreen();
}

void Screen::SetFullscreen(bool fullscreen) {
    Window::Current().SetFullscreen(fullscreen);
}

int64_t Screen::PicturesShown() {
    return Window::Current().PicturesShown();
}

void Screen::Resize(int width, int height) {
    Window::Current().Resize(width, height);
}

Quality& Quality::Current() {
    return g_quality;
}

} // namespace gm
