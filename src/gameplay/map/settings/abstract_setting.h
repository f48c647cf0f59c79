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
    Ref<Light> _light; // unset, the light of its own node

    void ReInit() override { EnableShadow(); }
    void EnableShadow() { SetShadows(LightShadows::Hard); }
    void DisableShadow() { SetShadows(LightShadows::None); }

private:
    // It sets the shadows as it is added, before a scene could hand it its light, so it looks for the one beside it.
    void SetShadows(LightShadows shadows) {
        if (!_light)
            _light = node().Get<Light>();
        if (_light)
            _light->Shadows = shadows;
    }
};

} // namespace gm
