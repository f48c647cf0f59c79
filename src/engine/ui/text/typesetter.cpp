/*
 * Breaks styled characters into lines and places their glyphs in a block. Run finds a line's end,
 * sets that line and goes on from there; both steps measure with AdvanceAt, so a line is as wide
 * as it was judged to be. The block's size grows with each line and tells where the next one
 * starts, so lines must be set in order.
 */
#include "engine/ui/text/typesetter.h"

#include <algorithm>

#include "engine/ui/text/font.h"

namespace gm {
namespace {

constexpr float kWrapTolerance = 0.01f; // a text given exactly its own width must not wrap through rounding

class Typesetter {
public:
    Typesetter(std::span<const RichCharacter> characters, const TypeSettings& settings, TextBlock& block)
        : _characters(characters), _settings(settings), _block(block) {}

    void Run() {
        // FindLineEnd returns more than start in each case, which is what ends this loop.
        for (size_t start = 0; start < _characters.size();) {
            const size_t end = FindLineEnd(start);
            SetLine(start, end);
            start = end;
        }
        // Lines were placed around x = 0, as the block's width was not yet known. Centred in a
        // block of 200, a line of 100 starts at -50 and moves to 50.
        for (SetGlyph& glyph : _block.glyphs)
            glyph.pen.x += _block.size.x * _settings.align;
    }

private:
    float SizeAt(size_t i) const {
        return (_characters[i].size > 0 ? _characters[i].size : _settings.size) * _settings.scale;
    }

    bool IsBlank(size_t i) const { return _characters[i].code == U' ' || _characters[i].code == U'\n'; }

    float AdvanceAt(size_t i) const {
        const Font::Glyph& glyph = _font.GlyphOf(_characters[i].code);
        // Spacing and kerning are in ems, so they grow with this character's size.
        float ems = glyph.advance + _settings.letterSpacing;
        if (i + 1 < _characters.size())
            ems += _font.Kerning(glyph.index, _font.GlyphOf(_characters[i + 1].code).index);
        return ems * SizeAt(i);
    }

    // One past the line's last character; the blanks it ends in belong to it.
    size_t FindLineEnd(size_t start) {
        size_t lastBreak = start;
        float width = 0;
        for (size_t i = start; i < _characters.size(); ++i) {
            if (_characters[i].code == U'\n')
                return i + 1;
            width += AdvanceAt(i);
            const bool tooWide = _settings.wrapWidth > 0 && width > _settings.wrapWidth + kWrapTolerance;
            // Blanks may hang over the edge, and a line's first character stays however wide it
            // is; otherwise the line would be empty and Run would not advance. With no break since
            // the start, the word is cut before character i.
            if (tooWide && !IsBlank(i) && i > start) {
                _block.brokeWord |= lastBreak == start;
                return lastBreak > start ? lastBreak : i;
            }
            // A hyphen that opens the line offers no break, so it stays with what follows.
            if (IsBlank(i) || (_characters[i].code == U'-' && i > start))
                lastBreak = i + 1;
        }
        return _characters.size();
    }

    void SetLine(size_t start, size_t end) {
        // Taken before the blanks are trimmed, so an empty line keeps the height of its line
        // break.
        float largest = SizeAt(start);
        while (end > start && IsBlank(end - 1))
            --end;
        float width = 0;
        for (size_t i = start; i < end; ++i) {
            largest = std::max(largest, SizeAt(i));
            width += AdvanceAt(i);
        }

        const float gap = _block.lineCount > 0 ? largest * (_settings.lineSpacing - 1) : 0;
        const float top = -_block.size.y - gap;
        // Centres capitals in the line: with size 20 and cap height 0.7 the baseline is 17 below
        // the top, leaving 3 above and 3 below the capitals.
        Vec2 pen{-width * _settings.align, top - largest * (1 + _font.CapHeight()) / 2};
        for (size_t i = start; i < end; ++i) {
            const RichCharacter& character = _characters[i];
            if (!IsBlank(i)) {
                const unsigned index = _font.GlyphOf(character.code).index;
                _block.glyphs.push_back({index, pen, SizeAt(i), character.bold, character.color});
            }
            pen.x += AdvanceAt(i);
        }
        // Since top is negative, this adds gap and line: after a line of 24, a second with spacing
        // 1.15 starts at -27.6 and makes the height 51.6.
        _block.size = {std::max(_block.size.x, width), largest - top};
        ++_block.lineCount;
    }

    std::span<const RichCharacter> _characters;
    const TypeSettings& _settings;
    TextBlock& _block;
    Font& _font = Font::Letters();
};

} // namespace

void Typeset(std::span<const RichCharacter> characters, const TypeSettings& settings, TextBlock& block) {
    // The size and line count accumulate during Run, so they must start from zero.
    block.glyphs.clear();
    block.size = {};
    block.lineCount = 0;
    block.brokeWord = false;
    Typesetter(characters, settings, block).Run();
}

} // namespace gm
