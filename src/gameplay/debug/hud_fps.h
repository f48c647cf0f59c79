#pragma once

#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene/routine.h"

#include <chrono>
#include <string>

namespace gm::Zephran::DebugModule {

// A small draggable window with the frame rate of the last half second and the average of all samples so far.
class HUDFPS : public GuiComponent {
public:
    GuiRect startRect{10, 40, 75, 50}; // only its place outlives the first drawing
    bool updateColor = true;
    bool allowDrag = true;
    float frequency = 0.5f; // seconds of game time between samples
    int nbDecimal = 1;

    const std::string& Shown() const { return sFPS; }
    const std::string& Average() const { return sFPSavr; }

    Routine FPS();
    void DoMyWindow(Gui& gui, int windowID);

private:
    using Clock = std::chrono::steady_clock;

    void OnStart() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;

    float accum = 0;   // sum of the rates of the frames since the last sample
    int iFPStotal = 0; // sum of the whole rates of every sample
    int frames = 0;
    Color color = Color::White;
    std::string sFPS, sFPSavr;
    Clock::time_point _lastFrame = Clock::now();
    int64_t _pictures = Screen::PicturesShown(); // shown by the last frame counted; the one now on screen is past
};

// A plainer meter: one button with the rate and its average, which a press starts again. The game makes none.
class FPSMetter : public GuiComponent {
public:
    static FPSMetter& instance();

    int FramesPerSec = 0;
    int FramesPerLev = 0; // the average of the samples

    void Show(bool active);
    void FPS();
    void Destroy();

private:
    using Clock = std::chrono::steady_clock;

    void OnGui(Gui& gui) override;
    Routine FPSDisplay();

    RoutineHandle fpsEnumerator;
};

} // namespace gm::Zephran::DebugModule
