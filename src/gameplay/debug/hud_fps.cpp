#include "gameplay/debug/hud_fps.h"

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "gameplay/game/persistent_instance.h"

#include <algorithm>
#include <cmath>

namespace gm::Zephran::DebugModule {
namespace {

constexpr float kGood = 50; // frames a second, and above
constexpr float kFair = 30; // above

Color ColorOfRate(float rate) {
    if (rate >= kGood)
        return {0, 1, 0, 1};
    return rate > kFair ? Color{1, 0.92f, 0.016f, 1} : Color{1, 0, 0, 1};
}

float ScreenHeight() {
    return static_cast<float>(Screen::Height());
}

// What the meters count: the pictures shown since `seen`, which it then holds. The frames that a slow machine runs to
// catch up share one picture; counted apart, their tiny lengths would read thousands. A game that draws nothing has a
// picture in each frame.
int64_t PicturesSince(int64_t& seen) {
    const int64_t shown = Screen::PicturesShown();
    return shown == 0 ? 1 : shown - std::exchange(seen, shown);
}

} // namespace

void HUDFPS::OnStart() {
    StartRoutine(FPS());
}

// The rate of a picture is the time scale over its real length, so a paused game reads 0.
void HUDFPS::OnFrame() {
    if (PicturesSince(_pictures) == 0)
        return;
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - _lastFrame).count();
    _lastFrame = now;
    accum += seconds > 0 ? Time::Scale() / seconds : 0;
    ++frames;
}

Routine HUDFPS::FPS() {
    for (int count = 1;; ++count) {
        // The first sample comes before any frame has been counted: it reads 0, and counts as 0.
        const float rate = frames > 0 ? accum / static_cast<float>(frames) : 0;
        iFPStotal += ToInt(rate);
        sFPS = fmt::format("{:.{}f}", rate, std::clamp(nbDecimal, 0, 10));
        sFPSavr = fmt::format("{:d}", iFPStotal / count);
        color = ColorOfRate(rate);
        accum = 0;
        frames = 0;
        co_await Seconds(frequency);
    }
}

void HUDFPS::OnGui(Gui& gui) {
    gui.TextColor = updateColor ? color : Color::White;
    const GuiRect rect{startRect.X, startRect.Y, ScreenHeight() / 5, ScreenHeight() / 10};
    startRect = gui.Window(0, rect, allowDrag, [&] { DoMyWindow(gui, 0); });
}

void HUDFPS::DoMyWindow(Gui& gui, int) {
    gui.FontSize = std::floor(ScreenHeight() / 30);
    gui.Label({0, 0, startRect.Width, startRect.Height}, fmt::format("{} FPS\n{} AVR", sFPS, sFPSavr),
              Gui::Align::Center);
}

FPSMetter& FPSMetter::instance() {
    return PersistentInstance<FPSMetter>("_fps metter instance");
}

void FPSMetter::Show(bool active) {
    node().SetActive(active);
    if (active)
        FPS();
}

void FPSMetter::FPS() {
    StopRoutine(fpsEnumerator);
    FramesPerSec = 0;
    FramesPerLev = 0;
    fpsEnumerator = StartRoutine(FPSDisplay());
}

void FPSMetter::Destroy() {
    node().Destroy();
}

void FPSMetter::OnGui(Gui& gui) {
    if (gui.Button({0, 30, 100, 100}, fmt::format("{} / {}", FramesPerSec, FramesPerLev)))
        FPS();
}

Routine FPSMetter::FPSDisplay() {
    constexpr float kSample = 0.5f; // seconds
    int sum = 0, samples = 0;
    int64_t frames = 0, pictures = Screen::PicturesShown();
    float accumulated = 0;
    Clock::time_point since = Clock::now();
    for (;;) {
        co_await NextFrame();
        accumulated += Time::UnscaledDelta();
        frames += PicturesSince(pictures);
        if (accumulated < kSample)
            continue;
        const float real = std::chrono::duration<float>(Clock::now() - since).count();
        FramesPerSec = real > 0 ? RoundToInt(static_cast<float>(frames) / real) : 0;
        sum += FramesPerSec;
        FramesPerLev = sum / ++samples;
        accumulated = 0;
        frames = 0;
        since = Clock::now();
    }
}

} // namespace gm::Zephran::DebugModule
