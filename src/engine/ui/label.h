#pragma once

#include "engine/ui/picture.h"
#include "engine/ui/text/typesetter.h"

namespace gm {

// Text in a widget's rectangle: UTF-8, with the markup of rich_text.h. Set the fields before it wakes.
class Label : public Graphic {
public:
    Vec2 Align = anchor::kCenter;
    bool Wraps = false;
    float MinScale = 1; // how far it may shrink to fit its rectangle
    float LineSpacing = 1.15f;
    bool ReadsMarkup = true;
    float MarkupSizeScale = 1;       // applied to <size=...>
    bool OutlinesOnlyMarkup = false; // only what has a <color> is outlined

    const std::string& Text() const { return _text; }
    // Shown as it stands; this ends any following of a key.
    void SetText(std::string text);
    // Shows the key's translation, and follows a change of language.
    void SetKey(std::string key);
    const std::string& TextKey() const { return _key; }
    void Translate(); // the interface calls it when the language changes

    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);

    // At full size: the width on unwrapped lines, and the height at the widget's present width.
    float PreferredWidth();
    float PreferredHeight();
    int LineCount();
    float ShrunkScale();
    // It does not fit even at its smallest.
    bool Overflows();

    void Draw(DrawList& list, const Rect& rect) override;
    SizeWish MeasureContent(int axis) override;
    void OnEnable() override;

private:
    void Show(std::string text);
    void ForgetMeasures();
    void Set(float scale, float width);
    bool Fits(Vec2 size) const;
    const TextBlock& FittedTo(Vec2 size);
    void DrawOutlines(DrawList& list, Vec2 corner) const;
    void DrawLetters(DrawList& list, Vec2 corner) const;

    std::string _text;
    std::string _key;
    float _fontSize = 24;

    std::vector<RichCharacter> _characters;
    bool _parsed = false;
    TextBlock _block;
    float _scale = 1;
    std::optional<Vec2> _fittedSize; // the rectangle that _block was set for
    std::optional<float> _preferredWidth;
    std::optional<Vec2> _wrappedSize; // a width, and the height that the text has at it
};

} // namespace gm
