#pragma once

#include "engine/render/screen_effect.h"

namespace gm {

// Shows the solid world of its camera through night-vision goggles. Fire and other blended things keep their colours.
class NightVisionImageEffect : public ScreenEffect {
public:
    MaterialPtr effectMaterial = Material::WithShader("night_vision", Color::Hex(0x6BFF7A));

    NightVisionImageEffect() { ReadsDepth = true; }

    const Material* Prepare() override { return effectMaterial.get(); }
};

} // namespace gm
