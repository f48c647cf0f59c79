/*
 * Turns boxes, bitmaps and field cells into quads at the end of one list. Each quad copies the
 * list's transform, clip, sweep and tint as they are at that moment, so these must be set before
 * the call. A styled box may become several quads, in the order shadow, body, gloss. Crop trims
 * quads to what can show.
 */
#include "engine/ui/draw/draw_list.h"

#include "engine/ui/draw/field_atlas.h"

namespace gm {
namespace {

constexpr float kFringe = 1;         // room round a shape for its soft edge
constexpr float kGlossShare = 0.36f; // of the box's height

// A negative bottom radius means the same as the top one, so with Radius 0 it is square too.
bool IsPlainRectangle(const BoxStyle& style) {
    return style.Radius == 0 && style.BottomRadius <= 0 && style.BorderWidth == 0 && style.LipHeight == 0 &&
           style.RimHeight == 0 && !style.Radial;
}

// Cuts a quad down to `shown`, with its texture and its gradient staying where they are.
void Crop(Quad& quad, const Rect& shown) {
    // If nothing is left, the quad shrinks to a point in its own corner and not to an inside-out
    // rectangle.
    Rect kept = quad.area.Within(shown);
    if (kept.IsEmpty())
        kept = {quad.area.Min, quad.area.Min};
    const auto fractionOf = [&quad](Vec2 point) {
        return Vec2{(point.x - quad.area.Min.x) / quad.area.Width(), (point.y - quad.area.Min.y) / quad.area.Height()};
    };
    const Vec2 low = fractionOf(kept.Min);
    const Vec2 high = fractionOf(kept.Max);
    // Saved because both new colors need the old one. Keeping the upper half of a gradient from 0
    // up to 1 leaves 0.5 at the bottom and 1 at the top.
    const Color bottom = quad.bottom;
    quad.bottom = Lerp(bottom, quad.top, low.y);
    quad.top = Lerp(bottom, quad.top, high.y);
    quad.uv = {quad.uv.At(low), quad.uv.At(high)};
    quad.area = kept;
}

} // namespace

Quad& DrawList::Add(Quad::Kind kind, const Rect& area, Color top, Color bottom) {
    return _quads.emplace_back(Quad{.kind = kind,
                                    .transform = transform,
                                    .clip = clip,
                                    .area = area,
                                    .sweep = sweep,
                                    .top = top * tint,
                                    .bottom = bottom * tint});
}

// The quad is larger than the box by the fringe, while halfSize keeps the true size. Its uv holds
// no texture coordinates but the distance from the box's center. Radii are held between 0 and half
// the shorter side.
Quad& DrawList::AddPlainBox(const Rect& area, float topRadius, float bottomRadius, Color top, Color bottom) {
    Quad& quad = Add(Quad::Kind::Box, area.Grown(kFringe), top, bottom);
    quad.uv = quad.area.Moved(area.Center() * -1.0f);
    quad.halfSize = area.Size() / 2;
    const float largest = std::min(quad.halfSize.x, quad.halfSize.y);
    quad.topRadius = std::clamp(topRadius, 0.0f, largest);
    quad.bottomRadius = std::clamp(bottomRadius, 0.0f, largest);
    return quad;
}

void DrawList::AddBox(const Rect& area, const BoxStyle& style) {
    if (area.IsEmpty())
        return;
    const float largest = std::min(area.Width(), area.Height()) / 2;
    const float topRadius = std::min(style.Radius, largest);
    const float bottomRadius = style.BottomRadius < 0 ? topRadius : std::min(style.BottomRadius, largest);

    if (style.ShadowDrop > 0) {
        // Only the strip that can peep out below is drawn.
        Quad& shadow =
            AddPlainBox(area.Moved({0, -style.ShadowDrop}), topRadius, bottomRadius, style.Shadow, style.Shadow);
        // Cut off at the height where the box's lower corners begin to round, since the box covers
        // what is above. With its bottom at 100, a drop of 6 and a radius of 10, the strip runs
        // from 93 to 110.
        Crop(shadow, {shadow.area.Min, {shadow.area.Max.x, area.Min.y + bottomRadius}});
    }
    if (IsPlainRectangle(style)) {
        Add(Quad::Kind::Flat, area, style.Top, style.Bottom);
        return;
    }

    Quad& quad = AddPlainBox(area, topRadius, bottomRadius, style.Top, style.Bottom);
    quad.borderWidth = style.BorderWidth;
    quad.lipHeight = style.LipHeight;
    quad.rimHeight = style.RimHeight;
    // Add has tinted only top and bottom, so the other colors are tinted here.
    quad.border = style.Border * tint;
    if (style.LipHeight > 0)
        quad.lip = style.Lip * tint;
    if (style.RimHeight > 0)
        quad.rim = style.Rim * tint;
    if (style.Radial) {
        quad.kind = Quad::Kind::RadialBox;
        quad.rays = static_cast<float>(style.Rays);
        quad.rayStrength = style.Rays > 0 ? style.RayStrength * tint.a : 0;
    }
    if (style.Gloss > 0)
        AddGloss(area, style, topRadius);
}

void DrawList::AddGloss(const Rect& area, const BoxStyle& style, float radius) {
    const Color sheen{1, 1, 1, style.Gloss};
    // A height of 48 gives 4 inside the border; from 72 on it stays at 6.
    const float inset = style.BorderWidth + std::min(6.0f, area.Height() / 12);
    const Rect inner = area.Grown(-inset);
    // Compared with the longer side, so a 200 x 60 pill with radius 30 is no circle: 60 is less
    // than 180.
    const bool isCircle = radius * 2 >= std::max(area.Width(), area.Height()) * 0.9f;
    if (isCircle) {
        // The cap of a smaller circle, fading downwards.
        Quad& cap = AddPlainBox(inner, radius, radius, {1, 1, 1, style.Gloss * 1.6f}, {1, 1, 1, 0});
        Crop(cap, {cap.area.At({0, 0.5f}), cap.area.Max});
        // Cropping left half the sheen at the cut; it has to end at nothing there, or an edge
        // would show across the middle.
        cap.bottom.a = 0;
        return;
    }
    // Measured down from the inner top: a height of 60 with a border of 2 gives 56 * 0.36, about
    // 20.
    const Rect strip{{inner.Min.x, inner.Max.y - (area.Height() - 2 * style.BorderWidth) * kGlossShare}, inner.Max};
    if (!strip.IsEmpty())
        AddPlainBox(strip, radius - inset + 3, radius / 3, sheen, sheen);
}

void DrawList::AddBitmap(const Texture& texture, const Rect& area, const Rect& shown) {
    if (area.IsEmpty())
        return;
    Quad& quad = Add(Quad::Kind::Bitmap, area, {1, 1, 1, 1}, {1, 1, 1, 1});
    quad.texture = &texture;
    // v runs down while y runs up, hence the swapped ends.
    quad.uv = {{0, 1}, {1, 0}};
    Crop(quad, shown);
}

void DrawList::AddField(const FieldCell& cell, Vec2 origin, Vec2 unit, float grow, Color top, Color bottom,
                        const Rect& shown) {
    if (!cell.page || unit.x <= 0 || unit.y <= 0)
        return;
    const Rect units{origin, origin + unit};
    // The size of one field texel as drawn; reach is how far from the outline the field still
    // tells distances.
    const float texel = unit.y / cell.texelsPerUnit;
    const float reach = kFieldSpread * texel;
    // Stays 1.5 texels short of that limit, beyond which the outline could not grow.
    grow = std::min(grow, reach - 1.5f * texel);

    // The field's margin is wider than most outlines need, and empty pixels cost as much as any.
    const Rect whole{units.At(cell.extent.Min), units.At(cell.extent.Max)};
    Quad& quad = Add(Quad::Kind::Field, whole, top, bottom);
    quad.texture = cell.page;
    quad.uv = cell.uv;
    // 0.5 is the shape's own outline; growing by half the reach lowers the threshold to 0.25.
    quad.edge = 0.5f - 0.5f * grow / reach;
    // With a reach of 8 and a grow of 2, this trims 5 from each side.
    Crop(quad, whole.Grown(grow + kFringe - reach));
    // The trimming also cut the gradient. Setting the colors again spreads it over the trimmed
    // quad, and this must come before the crop to `shown`, which should cut the gradient.
    quad.top = top * tint;
    quad.bottom = bottom * tint;
    Crop(quad, shown);
}

} // namespace gm
