#pragma once

#include <optional>

#include "content/kit/model/builder.h"

namespace gm::models::cars {

struct Eye {
    Vec3 Position;
    float Radius = 0.45f;
    std::optional<Color> Lid; // none for a wide-eyed look
    Color Iris = Color::Hex(0xFFAE12);
    Color White = kWhite;
    bool Slit = false;
    float Yaw = 17;      // degrees outward
    float LookDown = 12; // degrees; makes up for a raised jaw
    float LidLift = 22;  // degrees; at 0 the lid covers half the eye
    float Slant = 22;    // degrees; the more, the angrier
    bool HasBrow = true;
    std::optional<Color> Brow; // a dark shade of the lid if not given
};

// An eye on the right or in the middle; draw it inside Builder::Mirror for a pair.
void DrawEye(Builder& m, const Eye& eye);

} // namespace gm::models::cars
