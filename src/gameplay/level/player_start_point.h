#pragma once

#include "engine/scene/template.h"

namespace gm {

// Marks where the player's car starts. Its heading counts only in the tutorial level.
class PlayerStartPoint : public PassiveComponent {};

// The road pieces that a level is laid out from. It does nothing while the game runs.
class ModularRoadManager : public PassiveComponent {
public:
    std::vector<Template> roadsPrefabs;
    float btnSphereSize = 0.5f;
    int countColumns = 3;
};

} // namespace gm
