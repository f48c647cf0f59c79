#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace gm {

// Lets the opacity of its mesh's first material wander between random values.
class RandomizerAlphaRange : public Component {
public:
    float minAlpha = 0.1f;
    float maxAlpha = 0.9f;
    float speedChange = 1; // opacity a second

    void OnCreate() override;
    void OnFrame() override;

private:
    MaterialPtr _material;
    Color _color;
    float _dir = 1;
    float _randomAlpha = 0;
};

} // namespace gm
