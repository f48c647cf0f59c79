#pragma once

#include <vector>

#include "engine/ui/geometry.h"
#include "engine/ui/style.h"

namespace gm {

class Texture;
struct FieldCell;

// A part of a circle round a rectangle's middle, from twelve o'clock.
struct Sweep {
    float amount = 1; // of the whole circle; negative runs anticlockwise
    Vec2 center;

    bool IsPartial() const { return std::abs(amount) < 1; }
};

// One rectangle to draw. Each kind has a shader of its own, so a pixel pays only for what it shows.
struct Quad {
    enum class Kind { Flat, Box, RadialBox, Field, Bitmap };

    Kind kind = Kind::Flat;
    const Texture* texture = nullptr;
    Affine transform;
    Rect clip; // after the transform
    Rect area; // before it
    Rect uv;   // for a box: the area, measured from the box's middle
    Sweep sweep;
    Color top, bottom;

    float edge = 0.5f; // the field's value on the edge that is drawn

    Vec2 halfSize; // from here on, boxes only
    float topRadius = 0, bottomRadius = 0;
    float borderWidth = 0, lipHeight = 0, rimHeight = 0;
    Color border = Color::Clear, lip = Color::Clear, rim = Color::Clear;
    float rays = 0, rayStrength = 0;
};

// Collects what graphics draw, back to front. It needs no graphics card.
class DrawList {
public:
    // These apply to everything added until they are changed.
    Affine transform;
    Rect clip = Rect::Everywhere();
    Color tint{1, 1, 1, 1};
    Sweep sweep;

    void AddBox(const Rect& area, const BoxStyle& style);
    // `shown` is the part of `area` to draw.
    void AddBitmap(const Texture& texture, const Rect& area, const Rect& shown);
    // The cell's extent is scaled by `unit` and moved to `origin`, and the shape fattened by `grow`.
    void AddField(const FieldCell& cell, Vec2 origin, Vec2 unit, float grow, Color top, Color bottom,
                  const Rect& shown = Rect::Everywhere());

    const std::vector<Quad>& Quads() const { return _quads; }
    void Clear() { _quads.clear(); }

private:
    Quad& Add(Quad::Kind kind, const Rect& area, Color top, Color bottom);
    Quad& AddPlainBox(const Rect& area, float topRadius, float bottomRadius, Color top, Color bottom);
    void AddGloss(const Rect& area, const BoxStyle& style, float radius);

    std::vector<Quad> _quads;
};

} // namespace gm
