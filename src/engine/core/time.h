#pragma once

#include <cstdint>

namespace gm {

// The loop's clock, in seconds. Logic always advances in frames of 1/60 s, whatever the display does.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameLength = 1.f / kFramesPerSecond;
    static constexpr float kDefaultPhysicsStep = 0.02f;

    // Game time that this frame covers; inside a physics step, that step's length.
    static float Delta();
    static float UnscaledDelta() { return kFrameLength; }
    // Game time since the start.
    static double Now();
    // Time since the start, whatever the scale.
    static double UnscaledNow();
    static int64_t FrameCount();

    // 0 stands game time still; frames go on. A change counts from the next frame.
    static float Scale();
    static void SetScale(float scale);

    static float PhysicsStep();
    static void SetPhysicsStep(float seconds);
    static bool InPhysicsStep();
    // How far this frame lies past the last physics step, in 0..1 of a step.
    static float PhysicsBlend();

private:
    friend class Engine;

    static void BeginFrame();
    static bool BeginDueStep();
    static void EndStep();
    static void StartStepsAfresh(); // forgets the part of a step that the frames so far left over
};

} // namespace gm
