/*
 * Defines the kit's polygon sprites as lists of corners in a unit square with y upwards, and
 * registers each under its name. Star and Plus compute their corners, while the other outlines are
 * written out by hand. Turned derives further shapes from one outline, so a change to a
 * right-pointing outline changes its other three directions too.
 */
#include "content/kit/ui/shapes.h"

#include "engine/ui/sprite.h"

namespace gm::ui {
namespace {

using Corners = std::vector<Vec2>;
constexpr Vec2 kMiddle{0.5f, 0.5f};

// Rotates counterclockwise about the square's middle by building the turned x axis and its
// perpendicular. At 90 degrees the corner {1, 0.5} goes to {0.5, 1}, so right becomes up.
Corners Turned(Corners corners, float degrees, float scale = 1) {
    const Vec2 x = Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)} * scale;
    for (Vec2& corner : corners)
        corner = kMiddle + x * (corner.x - 0.5f) + Vec2{-x.y, x.x} * (corner.y - 0.5f);
    return corners;
}

// `inner` is the notches' radius as a share of the points'; every third point is `shorter`.
Corners Star(int points, float inner, float shorter = 0) {
    // Even corners are points and odd ones notches, clockwise from the top. Shortened are i = 2,
    // 8, 14 and so on, the second point and each third after it.
    Corners corners;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = kPi * i / points;
        const float radius = i % 2 == 1 ? inner : 1 - (i % 6 == 2 ? shorter : 0);
        corners.push_back(kMiddle + Vec2{std::sin(angle), std::cos(angle)} * (radius / 2));
    }
    return corners;
}

// `arm` is half an arm's width. Three corners per arm suffice, since the fourth is the first
// corner of the next arm, so the outline has 12.
Corners Plus(float arm) {
    const Corners oneArm = {{0.5f + arm, 0.5f - arm}, {1, 0.5f - arm}, {1, 0.5f + arm}};
    Corners corners;
    for (const float degrees : {0, 90, 180, 270})
        std::ranges::copy(Turned(oneArm, degrees), std::back_inserter(corners));
    return corners;
}

void RegisterFourWays(const std::string& prefix, const Corners& pointingRight) {
    float degrees = 0;
    // The names must stay in this order, which matches the quarter turns counterclockwise.
    for (const char* way : {"right", "up", "left", "down"}) {
        Sprites::RegisterPolygon(prefix + way, Turned(pointingRight, degrees));
        degrees += 90;
    }
}

} // namespace

void RegisterShapes() {
    RegisterFourWays("shape/", {{0.15f, -0.05f}, {0.98f, 0.5f}, {0.15f, 1.05f}});
    RegisterFourWays("shape/arrow-",
                     {{0, 0.3f}, {0.5f, 0.3f}, {0.5f, 0}, {1.02f, 0.5f}, {0.5f, 1}, {0.5f, 0.7f}, {0, 0.7f}});
    Sprites::RegisterPolygon("shape/plus", Plus(0.17f));
    // Turned by 45 degrees, the plus would reach only 0.46 from the middle; the scale of 1.1
    // brings that to about 0.51, the full square.
    Sprites::RegisterPolygon("shape/cross", Turned(Plus(0.15f), 45, 1.1f));
    Sprites::RegisterPolygon("shape/check",
                             {{0, 0.48f}, {0.37f, 0.1f}, {1, 0.74f}, {0.81f, 0.92f}, {0.37f, 0.48f}, {0.19f, 0.67f}});
    Sprites::RegisterPolygon("shape/star", Star(5, 0.52f));
    Sprites::RegisterPolygon("shape/sparkle", Star(4, 0.27f));
    Sprites::RegisterPolygon("shape/burst", Star(14, 0.72f, 0.08f));
    Sprites::RegisterPolygon("shape/tooth", {{0, 1}, {0.5f, 0}, {1, 1}});
    Sprites::RegisterPolygon("shape/fangs", {{0, 0.9f}, {0.2f, 0.08f}, {0.5f, 0.62f}, {0.8f, 0.08f}, {1, 0.9f}});
    Sprites::RegisterPolygon(
        "shape/bolt",
        {{0.3f, 1}, {0.16f, 0.42f}, {0.44f, 0.42f}, {0.36f, 0}, {0.86f, 0.62f}, {0.58f, 0.62f}, {0.74f, 1}});
    const Corners ribbon = {{0, 0}, {1, 0}, {0.68f, 0.5f}, {1, 1}, {0, 1}};
    Sprites::RegisterPolygon("shape/ribbon-right", ribbon);
    // The ribbon is the same above and below its middle, so a half turn amounts to a mirror image.
    Sprites::RegisterPolygon("shape/ribbon-left", Turned(ribbon, 180));
}

} // namespace gm::ui
