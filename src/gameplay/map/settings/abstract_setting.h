#pragma once

#include "engine/render/light.h"

namespace gm {

// Something in a scene that follows the graphics settings.
class AbstractSetting : public Component {
public:
    // At its creation, and whenever shadows are switched.
    virtual void ReInit() {}

private:
    void OnCreate() override { ReInit(); }
};

// Keeps the sun's shadows hard. Whether any are drawn is up to the quality level.
class DirectionLightController : public AbstractSetting {
public:
    Ref<Light> _light;

    void ReInit() override { EnableShadow(); }
    void EnableShadow() { _light->Shadows = LightShadows::Hard; }
    void DisableShadow() { _light->Shadows = LightShadows::None; }
};

} // namespace gm
