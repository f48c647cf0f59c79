#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace gm {

// Works over the picture of the camera on the same node, for as long as it is enabled. Its material names a .frag file
// that includes "screen_effect.glsl", and gives its colour and floats.
class ScreenEffect : public PassiveComponent {
public:
    bool ReadsDepth = false; // such an effect runs between the opaque and the blended surfaces

    // How many times the shader runs; it is told which time it is in uPass.
    virtual int PassCount() const { return 1; }
    // The material to draw with now; null skips the effect.
    virtual const Material* Prepare() = 0;
};

// Softens the whole picture. It is cheapest on a camera with a small target.
class BlurEffect : public ScreenEffect {
public:
    float Radius = 1.5f; // in pixels of the camera's picture
    int Iterations = 2;

    int PassCount() const override { return 2 * Iterations; }
    const Material* Prepare() override;

private:
    Material _material{.Shader = "blur"};
};

// Streaks the rim of the picture towards its middle, as at great speed. What the camera follows stays sharp.
class MotionBlurEffect : public ScreenEffect {
public:
    float Amount = 0.5f; // 0 to 1

    const Material* Prepare() override;

private:
    Material _material{.Shader = "motion_blur"};
};

} // namespace gm
