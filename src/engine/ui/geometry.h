/*
 * Plain value types for placing things on a plane: rectangles, margins and affine maps, whose
 * operations return new values and leave their operands alone. A rectangle is kept as two corners
 * and nothing forces Min below Max, so the cut of two rectangles that lie apart is an inverted
 * one, and IsEmpty tells it from a real one.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/vec.h"

namespace gm {

// An upright rectangle, y up.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    // Large but finite: with infinite corners the middle would not be a number.
    static Rect Everywhere() { return {{-1e9f, -1e9f}, {1e9f, 1e9f}}; }
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    // (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return {Min.x + Width() * fraction.x, Min.y + Height() * fraction.y}; }

    bool Contains(Vec2 point) const {
        // The lower edges belong to the rectangle and the upper ones do not, so a point on the
        // border of two neighbours is in just one.
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    bool Overlaps(const Rect& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    Rect Grown(float margin) const { return {Min - Vec2{margin, margin}, Max + Vec2{margin, margin}}; }
    Rect Moved(Vec2 offset) const { return {Min + offset, Max + offset}; }
    Rect Within(const Rect& other) const {
        // Where the two lie apart, 0 to 10 within 20 to 30 gives 20 to 10, a width of -10.
        return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
                {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
    }
    Rect JoinedWith(const Rect& other) const {
        return {{std::min(Min.x, other.Min.x), std::min(Min.y, other.Min.y)},
                {std::max(Max.x, other.Max.x), std::max(Max.y, other.Max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    Insets() = default;
    Insets(float all) : Insets(all, all) {}
    Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    Insets(float left, float top, float right, float bottom) : Left(left), Top(top), Right(right), Bottom(bottom) {}

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};

// A move, turn and scale of the plane.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin;

    Vec2 Direction(Vec2 direction) const { return X * direction.x + Y * direction.y; }
    Vec2 operator*(Vec2 point) const { return Origin + Direction(point); }
    // The inner map is applied first: (a * b) * p is a * (b * p).
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), *this * inner.Origin};
    }

    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    bool IsFlat() const { return std::abs(Determinant()) < 1e-10f; }
    // A flat one has none, and gives one that sends everything to zero.
    Affine Inverse() const {
        const float factor = IsFlat() ? 0 : 1 / Determinant();
        // A scale of 2 with origin (10, 0) has determinant 4, so the new axes are 0.5 long; the
        // origin, which needs those axes, comes out last as (-5, 0).
        Affine inverse{Vec2{Y.y, -X.y} * factor, Vec2{-Y.x, X.x} * factor, {}};
        inverse.Origin = inverse.Direction(Origin) * -1.0f;
        return inverse;
    }
    Rect BoundsOf(const Rect& area) const {
        // Each axis adds its reach without its sign, so a turned rectangle is still enclosed: 100
        // by 20 after a quarter turn becomes 20 by 100.
        const Vec2 size{std::abs(X.x) * area.Width() + std::abs(Y.x) * area.Height(),
                        std::abs(X.y) * area.Width() + std::abs(Y.y) * area.Height()};
        return Rect::Around(*this * area.Center(), size);
    }
};

// Places in a rectangle, for anchors, pivots and alignments.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace anchor

} // namespace gm
