#pragma once

#include <span>
#include <vector>

#include "engine/math/vec.h"
#include "engine/ui/text/rich_text.h"

namespace gm {

struct TypeSettings {
    float size = 24;
    float scale = 1;     // on top of every size, those in the markup too
    float wrapWidth = 0; // 0: lines end only at line breaks
    float align = 0;     // 0 left, 0.5 centred, 1 right
    float lineSpacing = 1.15f;
    float letterSpacing = 0.015f; // ems
};

struct SetGlyph {
    unsigned index = 0; // in the letters font
    Vec2 pen;           // on the baseline, from the block's top left corner (so y is negative)
    float size = 0;
    bool bold = false;
    std::optional<Color> color;
};

// Lines of glyphs. Capitals stand in the middle of their line, so a centred block looks centred.
struct TextBlock {
    std::vector<SetGlyph> glyphs;
    Vec2 size;
    int lineCount = 0;
    bool brokeWord = false; // a word was wider than the wrap width
};

// Lines break at spaces and after hyphens. `block` is overwritten, and keeps its memory.
void Typeset(std::span<const RichCharacter> characters, const TypeSettings& settings, TextBlock& block);

} // namespace gm
