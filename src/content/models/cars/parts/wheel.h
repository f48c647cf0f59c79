#pragma once

#include "content/kit/model/builder.h"

namespace gm::models::cars {

enum class Tread {
    Slick,
    Painted, // knobs in the fine model, stripes in the light one
    Knobbly,
};

struct WheelStyle {
    Color Hub = kYellow;
    Color Tyre = kTyre;
    cars::Tread Tread = Tread::Knobbly;
    bool Spiked = false;
    float HubGlow = 0;
};

// A right-hand wheel about the X axis.
void DrawWheel(Builder& m, float radius, float width, const WheelStyle& style);

} // namespace gm::models::cars
