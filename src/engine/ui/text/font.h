#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/kerning_table.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace gm {

// A typeface's outlines and measures. All lengths are in ems: multiply by the font size.
class Font {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
    };

    // Both are loaded on first use, and throw with advice when their file is missing.
    static Font& Letters();
    static Font& Icons();

    Font(const Font&) = delete;
    ~Font();

    float CapHeight() const { return _capHeight; }
    // The font's own "missing" glyph for a character it lacks.
    const Glyph& GlyphOf(char32_t character);
    std::optional<unsigned> FindByName(std::string_view name) const;
    float Kerning(unsigned left, unsigned right);
    std::vector<Contour> Outline(unsigned index, float emSize) const;

private:
    Font(const char* path, const char* package);

    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    float _capHeight = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    KerningTable _kerningTable;
    std::unordered_map<unsigned, float> _kernings; // by both glyph indexes, 16 bits each
};

} // namespace gm
