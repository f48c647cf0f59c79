#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace gm {

enum class LightType { Directional, Spot };
enum class LightShadows { None, Hard, Soft };

// Shines along its node's +Z. The directional light enabled last is the sun; with none, a sun stands behind the
// camera's left shoulder. Up to four spot lights, the nearest, add pools of light; they cast no shadows.
class Light : public PassiveComponent {
public:
    LightType Type = LightType::Directional;
    gm::Color Color{1, 1, 1, 1};
    float Intensity = 1; // a sun below 1 dims the shade as well
    LightShadows Shadows = LightShadows::Soft;
    float Range = 15;     // spot lights only
    float SpotAngle = 45; // the whole cone, in degrees

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gm
