#pragma once

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/ui/geometry.h"
#include "engine/ui/text/distance_field.h"

namespace gm {

// A distance field's place in the atlas.
struct FieldCell {
    const Texture* page = nullptr; // null for a shape with nothing to draw
    Rect uv;
    Rect extent;             // what the cell covers, in ems, or in fractions of a polygon's rectangle
    float texelsPerUnit = 1; // of the extent's height
};

// Keeps the distance fields of letters, icons and polygons, each baked on first use. Pages are added as needed.
class FieldAtlas {
public:
    static constexpr int kPageSize = 1024;

    static FieldAtlas& Shared();

    const FieldCell& Letter(unsigned glyph);
    const FieldCell& Icon(unsigned glyph); // its em square is centred on the origin
    // Baked near the proportions it is shown at, so that its outline is even.
    const FieldCell& Polygon(const std::string& name, const std::vector<Vec2>& corners, Vec2 size);

private:
    FieldCell Add(const std::vector<Contour>& contours, Vec2 texelsPerUnit);
    void MakeRoom(int width, int height);

    std::vector<TexturePtr> _pages;
    int _x = 0; // the next free place on the last page's last shelf
    int _y = 0;
    int _shelfHeight = 0;
    std::unordered_map<unsigned, FieldCell> _letters;
    std::unordered_map<unsigned, FieldCell> _icons;
    std::map<std::tuple<size_t, int, int>, FieldCell> _polygons;
};

} // namespace gm
