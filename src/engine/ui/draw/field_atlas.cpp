/*
 * Packs distance fields side by side into shared texture pages and hands out cells that say where
 * each one lies. A lookup that finds no entry bakes the shape, copies it into the last page and
 * keeps the cell, so later calls cost one map lookup. The maps leave their entries in place as
 * they grow, so a returned reference stays good while the atlas lives.
 */
#include "engine/ui/draw/field_atlas.h"

#include "engine/core/global.h"
#include "engine/ui/text/font.h"

namespace gm {
namespace {

constexpr float kEmTexels = 64;
constexpr Vec2 kIconCenter{0.5f, 0.375f}; // ems: the icon font's square hangs an eighth below the baseline
constexpr float kMaxPolygonTexels = 256;
constexpr float kPolygonStep = 8; // texels; sizes this close share a cell

} // namespace

FieldAtlas& FieldAtlas::Shared() {
    static Global<FieldAtlas> atlas;
    return *atlas;
}

const FieldCell& FieldAtlas::Letter(unsigned glyph) {
    auto [entry, isNew] = _letters.try_emplace(glyph);
    if (isNew)
        entry->second = Add(Font::Letters().Outline(glyph, kEmTexels), {kEmTexels, kEmTexels});
    return entry->second;
}

const FieldCell& FieldAtlas::Icon(unsigned glyph) {
    auto [entry, isNew] = _icons.try_emplace(glyph);
    if (isNew) {
        entry->second = Add(Font::Icons().Outline(glyph, kEmTexels), {kEmTexels, kEmTexels});
        entry->second.extent = entry->second.extent.Moved(kIconCenter * -1.0f);
    }
    return entry->second;
}

// The corners are not in the key, so a name must stand for one shape. A size of 100 by 40 has
// density 1.5, so its 150 by 60 texels round up to 19 by 8 steps, a patch of 152 by 64.
const FieldCell& FieldAtlas::Polygon(const std::string& name, const std::vector<Vec2>& corners, Vec2 size) {
    const float density = std::min(1.5f, kMaxPolygonTexels / std::max(size.x, size.y));
    const auto steps = [density](float length) { return static_cast<int>(std::ceil(length * density / kPolygonStep)); };
    auto [entry, isNew] = _polygons.try_emplace({std::hash<std::string>{}(name), steps(size.x), steps(size.y)});
    if (isNew) {
        const Vec2 texels{steps(size.x) * kPolygonStep, steps(size.y) * kPolygonStep};
        Contour contour;
        for (Vec2 corner : corners)
            contour.push_back({corner.x * texels.x, corner.y * texels.y});
        entry->second = Add({contour}, texels);
    }
    return entry->second;
}

FieldCell FieldAtlas::Add(const std::vector<Contour>& contours, Vec2 texelsPerUnit) {
    const DistanceField field = BakeDistanceField(contours);
    // A shape without ink gets the default cell, which is cached like the others but takes no room
    // on a page.
    if (field.texels.empty())
        return {};
    Image patch(field.width, field.height);
    std::ranges::transform(field.texels, patch.Pixels.begin(), [](uint8_t d) { return Pixel{d, d, d, 255}; });
    MakeRoom(field.width, field.height);
    _pages.back()->Update(_x, _y, patch);

    const Vec2 place{static_cast<float>(_x), static_cast<float>(_y)};
    const Vec2 size{static_cast<float>(field.width), static_cast<float>(field.height)};
    const auto inUnits = [&](Vec2 texels) { return Vec2{texels.x / texelsPerUnit.x, texels.y / texelsPerUnit.y}; };
    _x += field.width;
    _shelfHeight = std::max(_shelfHeight, field.height);
    return {.page = _pages.back().get(),
            .uv = {place / kPageSize, (place + size) / kPageSize},
            .extent = {inUnits(field.origin), inUnits(field.origin + size)},
            .texelsPerUnit = texelsPerUnit.y};
}

void FieldAtlas::MakeRoom(int width, int height) {
    // Patches fill a shelf from left to right: with 1000 texels used, one 40 wide would end at
    // 1040, so it starts a new shelf past the tallest patch of this one.
    if (_x + width > kPageSize) {
        _y += _shelfHeight;
        _x = _shelfHeight = 0;
    }
    if (_pages.empty() || _y + height > kPageSize) {
        _pages.push_back(Texture::Blank(kPageSize, kPageSize, {0, 0, 0, 255}));
        _x = _y = _shelfHeight = 0;
    }
}

} // namespace gm
