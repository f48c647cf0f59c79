#pragma once

#include "engine/scene/template.h"

namespace gm {

// Repeats its node over a grid. The node must be one that can be cloned.
class Cloner : public Component {
public:
    int Height = 1; // along x
    int Width = 1;  // along z
    float Offset = 1;
    bool IsClone = false; // whether to make the copies

    void OnStart() override;
};

// Leaves something in its place when it is switched off.
class GenerateOnDisable : public Component {
public:
    Template InstanceToGnt;

    void OnDisable() override;
};

} // namespace gm
