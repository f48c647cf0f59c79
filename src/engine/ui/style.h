#pragma once

#include "engine/math/color.h"

namespace gm {

// How letters, glyph icons and polygons are coloured.
struct InkStyle {
    Color Top{1, 1, 1, 1};
    Color Bottom{1, 1, 1, 1};
    Color Outline{0, 0, 0, 1};
    float OutlineWidth = 0; // outside the shape; for letters at most a sixth of the font size
    float Drop = 0;         // the outline is repeated this far below, as a shadow
};

// A rounded box. Lengths are canvas units; every extra is off at zero.
struct BoxStyle {
    static constexpr float kRound = 1e4f; // a radius that makes a circle or a pill

    Color Top{1, 1, 1, 1};
    Color Bottom{1, 1, 1, 1};
    float Radius = 0;
    float BottomRadius = -1; // negative: the same as Radius

    Color Border{0, 0, 0, 1};
    float BorderWidth = 0; // inside the rectangle
    Color Lip{0, 0, 0, 0}; // a band inside the bottom edge
    float LipHeight = 0;
    Color Rim{1, 1, 1, 0.5f}; // a band inside the top edge
    float RimHeight = 0;
    float Gloss = 0; // opacity of a white sheen on the top third
    Color Shadow{0, 0, 0, 0.4f};
    float ShadowDrop = 0;

    bool Radial = false; // the gradient runs from Top in the middle to Bottom at the edge
    int Rays = 0;        // lighter wedges round the middle of a radial box
    float RayStrength = 0.2f;
};

} // namespace gm
