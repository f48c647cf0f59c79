/*
 * Keeps frame time and shares it out to physics. BeginFrame adds one scaled frame to the game time
 * and to the store that physics has yet to cover; each BeginDueStep that returns true takes one
 * step out of the store. EndStep must follow it, or Delta goes on giving the step's length.
 */
#include "engine/core/time.h"

#include "engine/core/global.h"
#include "engine/math/scalar.h"

namespace gm {
namespace {

constexpr float kShortestStep = 0.0001f;
constexpr double kRounding = 1e-7; // a step that is due but for rounding counts as due

struct Clock {
    int64_t Frame = 0;
    double Now = 0;
    double Unsimulated = 0; // game time that physics has yet to cover
    float FrameDelta = Time::kFrameLength;
    float Scale = 1;
    float Step = Time::kDefaultPhysicsStep;
    bool InStep = false;
};

Global<Clock> g_clock;

} // namespace

float Time::Delta() {
    return g_clock->InStep ? g_clock->Step : g_clock->FrameDelta;
}

double Time::Now() {
    return g_clock->Now;
}

double Time::UnscaledNow() {
    // Worked out from the frame count, so no rounding error builds up.
    return static_cast<double>(g_clock->Frame) / kFramesPerSecond;
}

int64_t Time::FrameCount() {
    return g_clock->Frame;
}

float Time::Scale() {
    return g_clock->Scale;
}

void Time::SetScale(float scale) {
    g_clock->Scale = std::max(0.f, scale);
}

float Time::PhysicsStep() {
    return g_clock->Step;
}

void Time::SetPhysicsStep(float seconds) {
    // The lower bound keeps PhysicsBlend from dividing by zero, and BeginDueStep from finding a
    // step of no length due again and again.
    g_clock->Step = std::max(kShortestStep, seconds);
}

bool Time::InPhysicsStep() {
    return g_clock->InStep;
}

float Time::PhysicsBlend() {
    // The store can sit a hair below zero after a step taken early for rounding, or hold more than
    // a step, hence the clamp.
    return Clamp01(static_cast<float>(g_clock->Unsimulated / g_clock->Step));
}

void Time::BeginFrame() {
    const double delta = static_cast<double>(g_clock->Scale) / kFramesPerSecond;
    ++g_clock->Frame;
    g_clock->FrameDelta = static_cast<float>(delta);
    g_clock->Now += delta;
    g_clock->Unsimulated += delta;
}

bool Time::BeginDueStep() {
    // With steps of 0.02 s at full scale, the first frame stores 0.0167 and runs none; the second
    // reaches 0.0333, runs one and leaves 0.0133. Six frames make five steps.
    if (g_clock->Scale == 0 || g_clock->Unsimulated + kRounding < g_clock->Step)
        return false;
    g_clock->Unsimulated -= g_clock->Step;
    g_clock->InStep = true;
    return true;
}

void Time::StartStepsAfresh() {
    g_clock->Unsimulated = 0;
}

void Time::EndStep() {
    g_clock->InStep = false;
}

} // namespace gm
