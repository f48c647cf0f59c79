#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/color.h"

// What the atlas's sprites are painted with. A shape is a signed distance: negative inside, 0 on its edge.
namespace gm::sprite {

inline constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// One pixel of a sprite, which runs from -1 to 1 with y up. Shapes are laid over each other in the order painted.
class Brush {
public:
    Brush(float atX, float atY, float pixelSize) : x(atX), y(atY), _pixelSize(pixelSize) {}

    float x;
    float y;

    Color Result() const { return _color; }

    float Radius() const { return std::sqrt(x * x + y * y); }
    // In turns, clockwise from the top: 0 to 1.
    float Bearing() const { return std::atan2(-x, -y) / kTurn + 0.5f; }

    float Circle(float centreX, float centreY, float radius) const {
        return std::sqrt((x - centreX) * (x - centreX) + (y - centreY) * (y - centreY)) - radius;
    }

    float Box(float halfWidth, float halfHeight, float rounding) const {
        const float dx = std::abs(x) - halfWidth + rounding, dy = std::abs(y) - halfHeight + rounding;
        const float outX = std::max(dx, 0.f), outY = std::max(dy, 0.f);
        return std::sqrt(outX * outX + outY * outY) + std::min(std::max(dx, dy), 0.f) - rounding;
    }

    // A stroke whose radius changes from one end to the other.
    float Stroke(float fromX, float fromY, float toX, float toY, float fromRadius, float toRadius) const {
        const float dx = toX - fromX, dy = toY - fromY;
        const float along = std::clamp(((x - fromX) * dx + (y - fromY) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
        return Circle(fromX + dx * along, fromY + dy * along, std::lerp(fromRadius, toRadius, along));
    }

    // The first tip points up; every second one reaches only `shortTip`.
    float Star(int tips, float longTip, float shortTip, float notch) const {
        const float sector = Bearing() * tips;
        const float nearestTip = std::round(sector);
        const float tip = static_cast<int>(nearestTip) % tips % 2 == 0 ? longTip : shortTip;
        const float angle = std::abs(sector - nearestTip) * kTurn / tips;
        const float edgeX = notch * std::sin(kTurn / tips / 2), edgeY = notch * std::cos(kTurn / tips / 2) - tip;
        const float pointX = Radius() * std::sin(angle), pointY = Radius() * std::cos(angle) - tip;
        return (pointY * edgeX - pointX * edgeY) / std::sqrt(edgeX * edgeX + edgeY * edgeY);
    }

    float Coverage(float shape) const { return std::clamp(0.5f - shape / _pixelSize, 0.f, 1.f); }

    // The first shape also colours the clear pixels around it, or a pale fringe would be filtered into its edge.
    void Fill(float shape, Color color) {
        const float cover = Coverage(shape) * color.a;
        const float alpha = cover + _color.a * (1 - cover);
        const float share = alpha > 0 ? cover / alpha : _isBlank;
        _color = {std::lerp(_color.r, color.r, share), std::lerp(_color.g, color.g, share),
                  std::lerp(_color.b, color.b, share), alpha};
        _isBlank = false;
    }

    // The outline lies inside the shape's edge.
    void Inked(float shape, float width, Color ink, Color color) {
        Fill(shape, ink);
        Fill(shape + width, color);
    }

    // White all over, as opaque as given.
    void Mist(float alpha) { _color = {1, 1, 1, std::clamp(alpha, 0.f, 1.f)}; }

private:
    float _pixelSize;
    Color _color{1, 1, 1, 0};
    bool _isBlank = true;
};

} // namespace gm::sprite
