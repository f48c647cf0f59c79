#include "engine/render/screen.h"

#include "engine/core/global.h"
#include "engine/math/scalar.h"
#include "engine/render/window.h"

namespace gm {
namespace {

Global<int> g_nativeHeightRead;
Global<float> g_renderScale(1);
Global<Quality> g_quality;

constexpr float kLeastRenderScale = 0.1f;

} // namespace

int Screen::Width() {
    return Window::Current().Size().Width;
}

int Screen::Height() {
    return Window::Current().Size().Height;
}

Resolution Screen::Native() {
    g_nativeHeightRead = Height();
    return Window::Current().Size();
}

// The picture keeps the window's shape, so the height alone decides.
void Screen::SetResolution(int, int height) {
    const int native = *g_nativeHeightRead > 0 ? *g_nativeHeightRead : Height();
    const float scale = static_cast<float>(height) / static_cast<float>(native);
    g_renderScale = height > 0 ? Clamp(scale, kLeastRenderScale, 1) : 1;
}

Resolution Screen::RenderSize() {
    const auto scaled = [](int pixels) { return std::max(1, RoundToInt(static_cast<float>(pixels) * *g_renderScale)); };
    return {scaled(Width()), scaled(Height()), Window::Current().Size().RefreshRate};
}

bool Screen::IsFullscreen() {
    return Window::Current().IsFullscreen();
}

void Screen::SetFullscreen(bool fullscreen) {
    Window::Current().SetFullscreen(fullscreen);
}

void Screen::Resize(int width, int height) {
    Window::Current().Resize(width, height);
}

Quality& Quality::Current() {
    return g_quality;
}

} // namespace gm
