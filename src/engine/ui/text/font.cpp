/*
 * Opens a typeface with FreeType, measures its glyphs in ems and turns their outlines into
 * contours of points. Glyphs are loaded unscaled, so FreeType answers in font units, which are
 * divided by the face's units per em. Each load overwrites the face's single glyph slot, so a
 * result has to be read before the next load. Advances and kernings are kept in maps after their
 * first lookup, while outlines are built anew on each call.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "engine/core/log.h"

#include <string>

namespace gm {
namespace {

constexpr const char* kLettersPath = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf";
constexpr const char* kIconsPath =
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";
constexpr int kStepsPerCurve = 8;

// Turns FreeType's lines and curves into contours of points.
struct Flattener {
    // Contour units per font unit; Outline sets it before decomposing.
    float scale = 1;
    std::vector<Contour> contours;

    Vec2 Point(const FT_Vector* point) const { return Vec2{float(point->x), float(point->y)} * scale; }

    // Adds a cubic Bézier curve from the contour's last point. The start is copied because
    // push_back may move the points. Steps begin at 1, as the start is already there, and at step
    // 8 t is 1, so the curve lands on its end.
    void Curve(Vec2 first, Vec2 second, Vec2 end) {
        const Vec2 start = contours.back().back();
        for (int step = 1; step <= kStepsPerCurve; ++step) {
            const float t = static_cast<float>(step) / kStepsPerCurve;
            const float u = 1 - t;
            contours.back().push_back(start * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) +
                                      end * (t * t * t));
        }
    }

    // The callbacks return 0 to let FreeType go on; another value would stop the decomposition.
    static int MoveTo(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.contours.push_back({self.Point(to)});
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.contours.back().push_back(self.Point(to));
        return 0;
    }

    // Raises the quadratic curve to a cubic one, whose controls lie two thirds of the way to the
    // single control. From 0 to 6 with control 3, pull is 2 and the controls are 2 and 4.
    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        const Vec2 pull = self.Point(control) * (2.0f / 3);
        self.Curve(self.contours.back().back() / 3 + pull, self.Point(to) / 3 + pull, self.Point(to));
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.Curve(self.Point(first), self.Point(second), self.Point(to));
        return 0;
    }
};

// The first load, without a buffer, asks for the length, and the second fills the table. A face
// without the table gives an empty vector, which KerningTable reads as no kerning.
std::vector<uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0)
        return {};
    std::vector<uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

} // namespace

Font& Font::Letters() {
    static Font font(kLettersPath, "fonts-league-spartan");
    return font;
}

Font& Font::Icons() {
    static Font font(kIconsPath, "fonts-materialdesignicons-webfont");
    return font;
}

Font::Font(const char* path, const char* package) {
    if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, path, 0, &_face) != 0) {
        // No destructor runs for an object whose constructor throws, so the library is released
        // here.
        FT_Done_FreeType(_library);
        throw StartupError(fmt::format("cannot read the font {}: install the package {}", path, package));
    }
    _kerningTable = KerningTable(ReadTable(_face, TTAG_GPOS));
    FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE);
    _capHeight = static_cast<float>(_face->glyph->metrics.horiBearingY) / _face->units_per_EM;
}

Font::~Font() {
    // This closes the face too, since FreeType destroys a library's faces with it.
    FT_Done_FreeType(_library);
}

// The reference outlives later insertions, because an unordered_map does not move its elements
// when it grows.
const Font::Glyph& Font::GlyphOf(char32_t character) {
    auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) {
        entry->second.index = FT_Get_Char_Index(_face, character);
        FT_Load_Glyph(_face, entry->second.index, FT_LOAD_NO_SCALE);
        entry->second.advance = static_cast<float>(_face->glyph->advance.x) / _face->units_per_EM;
    }
    return entry->second;
}

std::optional<unsigned> Font::FindByName(std::string_view name) const {
    // FreeType wants a terminated string, which a string_view need not be. Index 0 is its answer
    // for an unknown name.
    const unsigned index = FT_Get_Name_Index(_face, std::string(name).c_str());
    return index != 0 ? std::optional(index) : std::nullopt;
}

float Font::Kerning(unsigned left, unsigned right) {
    auto [entry, isNew] = _kernings.try_emplace(left << 16 | right);
    if (isNew)
        entry->second = static_cast<float>(_kerningTable.Between(left, right)) / _face->units_per_EM;
    return entry->second;
}

std::vector<Contour> Font::Outline(unsigned index, float emSize) const {
    if (FT_Load_Glyph(_face, index, FT_LOAD_NO_SCALE) != 0)
        return {};
    Flattener flattener;
    flattener.scale = emSize / _face->units_per_EM;
    const FT_Outline_Funcs steps{Flattener::MoveTo, Flattener::LineTo, Flattener::ConicTo, Flattener::CubicTo, 0, 0};
    FT_Outline_Decompose(&_face->glyph->outline, &steps, &flattener);
    // A member of a local is not moved on return by itself, so without std::move the points would
    // be copied.
    return std::move(flattener.contours);
}

} // namespace gm
