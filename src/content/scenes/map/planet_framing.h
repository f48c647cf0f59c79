#pragma once

#include "engine/scene/component.h"

namespace gm {

// Keeps the whole planet in the clear part of the screen, between the side buttons and the briefing and below the top
// pane, whatever the screen's shape: it sets its camera's distance and aim each frame. The camera's node is a child of
// the rig, which still centres the spot that the map turns to; only the planet's place on the screen moves.
class PlanetFraming : public Component {
public:
    float PlanetRadius = 20; // world units
    // The planet's middle and radius in interface units (1280 wide or 720 high), measured from the top left.
    float Left = 132, Right = 872, Top = 70;
    float LargestRadius = 282;

    void OnLateFrame() override;
    void OnStart() override { OnLateFrame(); }
};

} // namespace gm
