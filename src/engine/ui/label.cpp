/*
 * Turns text, or the text found for a key, into glyphs set to fit the widget and adds them to a
 * draw list. Setters drop what was measured; parsing and typesetting wait until a size, a line
 * count or a drawing is asked for. All of these share one block of glyphs, which each typesetting
 * overwrites, so whoever reads it must first go through FittedTo or Set.
 */
#include "engine/ui/label.h"

#include "engine/text/localization.h"
#include "engine/ui/draw/draw_list.h"
#include "engine/ui/draw/field_atlas.h"

namespace gm {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kFitTolerance = 0.5f;
constexpr float kBoldGrowth = 0.008f; // ems; the typeface is very heavy as it is

} // namespace

void Label::SetText(std::string text) {
    // Without a key, a change of language leaves the text alone.
    _key.clear();
    Show(std::move(text));
}

void Label::SetKey(std::string key) {
    _key = std::move(key);
    Show(Localize(_key));
}

void Label::Translate() {
    if (!_key.empty())
        Show(Localize(_key));
}

void Label::Show(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    _parsed = false;
    ForgetMeasures();
    if (widget().FitsContent(0) || widget().FitsContent(1))
        InvalidateLayout();
}

void Label::SetFontSize(float size) {
    _fontSize = size;
    ForgetMeasures();
    InvalidateLayout();
}

void Label::ForgetMeasures() {
    _fittedSize.reset();
    _preferredWidth.reset();
    _wrappedSize.reset();
}

void Label::OnEnable() {
    Graphic::OnEnable();
    Translate();
}

void Label::Set(float scale, float width) {
    // Parsed once for each text, as the scale is multiplied into the characters and would pile up
    // if applied again.
    if (!std::exchange(_parsed, true)) {
        _characters = ParseRichText(_text, ReadsMarkup);
        for (RichCharacter& character : _characters)
            character.size *= MarkupSizeScale;
    }
    _scale = scale;
    // The block is about to lose the fitted layout, so the next FittedTo must set it again.
    _fittedSize.reset();
    Typeset(_characters,
            {.size = _fontSize,
             .scale = scale,
             .wrapWidth = Wraps ? width : 0,
             .align = Align.x,
             .lineSpacing = LineSpacing},
            _block);
}

bool Label::Fits(Vec2 size) const {
    return !_block.brokeWord && _block.size.x <= size.x + kFitTolerance && _block.size.y <= size.y + kFitTolerance;
}

const TextBlock& Label::FittedTo(Vec2 size) {
    if (_fittedSize == size)
        return _block;
    Set(1, size.x);
    // With a MinScale of 0.9 the tries are 1, 0.96, 0.9216 and 0.9, and the last stands even if it
    // does not fit. The floor of 0.1 ends the loop when MinScale is zero.
    while (!Fits(size) && _scale > std::max(MinScale, 0.1f))
        Set(std::max(_scale * kShrinkStep, MinScale), size.x);
    _fittedSize = size;
    return _block;
}

float Label::PreferredWidth() {
    if (!_preferredWidth) {
        Set(1, 0);
        _preferredWidth = _block.size.x;
    }
    return *_preferredWidth;
}

float Label::PreferredHeight() {
    const float width = Wraps ? widget().Width() : 0;
    // A wrapped height holds for one width only, so the two are kept together.
    if (!_wrappedSize || _wrappedSize->x != width) {
        Set(1, width);
        _wrappedSize = Vec2{width, _block.size.y};
    }
    return _wrappedSize->y;
}

int Label::LineCount() {
    return FittedTo(widget().Size()).lineCount;
}

float Label::ShrunkScale() {
    FittedTo(widget().Size());
    return _scale;
}

bool Label::Overflows() {
    const Vec2 size = widget().Size();
    FittedTo(size);
    return !Fits(size);
}

SizeWish Label::MeasureContent(int axis) {
    const float preferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    return {axis == 0 && Wraps ? 0 : preferred * MinScale, preferred};
}

void Label::Draw(DrawList& list, const Rect& rect) {
    if (_text.empty() || Tint.a <= 0)
        return;
    const Vec2 size = FittedTo(rect.Size()).size;
    // The block's top left corner: one of 60 by 20, centred in 100 by 40 at the origin, starts at
    // (50, 20) + (-30, 10) = (20, 30).
    const Vec2 corner = rect.At(Align) + (anchor::kTopLeft - Align) * size;
    list.tint = list.tint * Tint;
    // All outlines go first, so that none cuts into the letter beside it.
    // They fade faster than the letters, through which they would otherwise show.
    const float alpha = list.tint.a;
    list.tint.a = alpha * alpha;
    if (Ink.Drop > 0)
        DrawOutlines(list, corner - Vec2{0, Ink.Drop * _scale});
    if (Ink.OutlineWidth > 0)
        DrawOutlines(list, corner);
    list.tint.a = alpha;
    DrawLetters(list, corner);
}

void Label::DrawOutlines(DrawList& list, Vec2 corner) const {
    for (const SetGlyph& glyph : _block.glyphs) {
        if (OutlinesOnlyMarkup && !glyph.color)
            continue;
        // The outline's width is given for the label's own font size: 2 at size 40 becomes 1 on a
        // glyph of size 20.
        list.AddField(FieldAtlas::Shared().Letter(glyph.index), corner + glyph.pen, Vec2::One * glyph.size,
                      Ink.OutlineWidth * glyph.size / _fontSize, Ink.Outline, Ink.Outline);
    }
}

void Label::DrawLetters(DrawList& list, Vec2 corner) const {
    for (const SetGlyph& glyph : _block.glyphs) {
        // A markup colour replaces both ends of the gradient. Bold is the same letter made fatter,
        // by 0.4 at size 50.
        list.AddField(FieldAtlas::Shared().Letter(glyph.index), corner + glyph.pen, Vec2::One * glyph.size,
                      glyph.bold ? glyph.size * kBoldGrowth : 0, glyph.color.value_or(Ink.Top),
                      glyph.color.value_or(Ink.Bottom));
    }
}

} // namespace gm
