/*
 * Draws a picture in layers: the box, then its own bitmap, then the sprite, which is either a
 * bitmap or a shape from the field atlas. Straight fills cut each layer's rectangle through
 * FilledPart, while round fills leave the rectangles whole and set a sweep on the draw list.
 */
#include "engine/ui/picture.h"

#include "engine/ui/draw/bold_outline.h"
#include "engine/ui/draw/draw_list.h"
#include "engine/ui/draw/field_atlas.h"

namespace gm {
namespace {

constexpr float kLargestBoldBitmap = 140; // units; above this, a bitmap's own outline shows well

} // namespace

void Picture::Draw(DrawList& list, const Rect& rect) {
    if (_fillAmount <= 0 || Tint.a <= 0 || rect.IsEmpty())
        return;
    // Multiplied in, so that a tint already on the list still counts.
    list.tint = list.tint * Tint;
    if (FillDirection == Fill::Clockwise)
        list.sweep = {_fillAmount, rect.Center()};
    if (FillDirection == Fill::Anticlockwise)
        list.sweep = {-_fillAmount, rect.Center()};

    if (Box)
        list.AddBox(FilledPart(rect), *Box);
    if (Bitmap)
        DrawBitmap(list, *Bitmap, rect);
    if (_sprite.IsEmpty())
        return;
    const SpriteSource& source = Sprites::Resolve(_sprite);
    if (source.Bitmap)
        DrawBitmap(list, BitmapOf(source, rect), rect);
    else if (source.IconGlyph != 0 || !source.Polygon.empty())
        DrawOutlined(list, source, rect);
}

const Texture& Picture::BitmapOf(const SpriteSource& source, const Rect& rect) const {
    // The shorter side decides: 200 by 120 still takes the bold bitmap. That one is made once and
    // kept in the sprite's source, which every picture of the sprite shares.
    if (Ink.OutlineWidth <= 0 || std::min(rect.Width(), rect.Height()) > kLargestBoldBitmap)
        return *source.Bitmap;
    if (!source.BoldBitmap)
        source.BoldBitmap = WithBoldOutline(source.Bitmap, Ink.Outline);
    return *source.BoldBitmap;
}

Rect Picture::FilledPart(const Rect& rect) const {
    switch (FillDirection) {
    case Fill::FromLeft: return {rect.Min, rect.At({_fillAmount, 1})};
    case Fill::FromRight: return {rect.At({1 - _fillAmount, 0}), rect.Max};
    case Fill::FromBottom: return {rect.Min, rect.At({1, _fillAmount})};
    case Fill::FromTop: return {rect.At({0, 1 - _fillAmount}), rect.Max};
    default: return rect;
    }
}

void Picture::DrawBitmap(DrawList& list, const Texture& texture, const Rect& rect) const {
    const Vec2 texels{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    const Vec2 fit = rect.Size() / texels;
    // A texture of 200 by 100 in a square of 100 is shown at half size, 100 by 50, in the middle.
    // The fill is then measured on that smaller place, not on the whole rectangle.
    const Rect place = KeepsProportions ? Rect::Around(rect.Center(), texels * std::min(fit.x, fit.y)) : rect;
    list.AddBitmap(texture, place, FilledPart(place));
}

void Picture::DrawOutlined(DrawList& list, const SpriteSource& source, const Rect& rect) const {
    FieldAtlas& atlas = FieldAtlas::Shared();
    const bool isIcon = source.IconGlyph != 0;
    const FieldCell& cell =
        isIcon ? atlas.Icon(source.IconGlyph) : atlas.Polygon(_sprite.Name(), source.Polygon, rect.Size());
    // An icon is scaled evenly about the centre; a polygon is stretched from the lower left corner
    // to both sides.
    const Vec2 origin = isIcon ? rect.Center() : rect.Min;
    const Vec2 unit = isIcon ? Vec2::One * std::min(rect.Width(), rect.Height()) : rect.Size();
    // A partial fill is measured with the outline included. A full one is not cut at all, or the
    // drop below the rectangle would be lost.
    const Rect shown = _fillAmount < 1 ? FilledPart(rect.Grown(Ink.OutlineWidth)) : Rect::Everywhere();

    // Back to front: the shadow, the outline, then the ink over both.
    if (Ink.Drop > 0)
        list.AddField(cell, origin - Vec2{0, Ink.Drop}, unit, Ink.OutlineWidth, Ink.Outline, Ink.Outline, shown);
    if (Ink.OutlineWidth > 0)
        list.AddField(cell, origin, unit, Ink.OutlineWidth, Ink.Outline, Ink.Outline, shown);
    list.AddField(cell, origin, unit, 0, Ink.Top, Ink.Bottom, shown);
}

} // namespace gm
