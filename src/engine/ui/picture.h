#pragma once

#include <optional>

#include "engine/ui/sprite.h"
#include "engine/ui/style.h"
#include "engine/ui/widget.h"

namespace gm {

// What pictures and labels share.
class Graphic : public WidgetPart {
public:
    Color Tint = Color::White; // multiplies everything it draws
    InkStyle Ink; // for letters, glyph icons and polygons; with an outline, a small bitmap sprite gets a bolder one

    void SetAlpha(float alpha) { Tint.a = alpha; }
};

enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

// Shows a sprite, a rounded box, or the one on the other. With neither it shows nothing.
class Picture : public Graphic {
public:
    std::optional<BoxStyle> Box;
    // A texture of its own, such as a camera's target, in place of a sprite.
    std::shared_ptr<Texture> Bitmap;
    bool KeepsProportions = true; // of a bitmap
    Fill FillDirection = Fill::FromLeft;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    // How much of it shows. Clamped to 0..1; NaN is 0. A box keeps its round end, a sprite is cut.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? Clamp01(amount) : 0; }

    void Draw(DrawList& list, const Rect& rect) override;

private:
    const Texture& BitmapOf(const SpriteSource& source, const Rect& rect) const;
    Rect FilledPart(const Rect& rect) const;
    void DrawBitmap(DrawList& list, const Texture& texture, const Rect& rect) const;
    void DrawOutlined(DrawList& list, const SpriteSource& source, const Rect& rect) const;

    Sprite _sprite;
    float _fillAmount = 1;
};

} // namespace gm
