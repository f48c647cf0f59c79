/*
 * Draws a widget tree as quads in the world. OnLateFrame brings the layout up to date; Draw then
 * has WidgetWalk fill a DrawList and passes its quads, in order, to a WorldPainter. The painter
 * splits each quad into one or more layers of four vertices, placed along the canvas's right and
 * up axes, and takes its materials from a cache that lasts between frames.
 */
#include "engine/ui/world_canvas.h"

#include <map>

#include "engine/core/global.h"
#include "engine/scene/node.h"
#include "engine/ui/draw/draw_list.h"
#include "engine/ui/widget_walk.h"

namespace gm {
namespace {

// The corners go round the rectangle. Those with y = 1 take a layer's top colour, the others its
// bottom colour.
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr int kOnTopOrder = 100;

// As interface_world.frag reads it.
enum class Mode { Box, Field, Bitmap };

// Builds a material on the first request for a texture and depth choice, and returns the same one
// from then on. The reference stays good because a map does not move its entries.
const Material& MaterialFor(const Texture* texture, bool onTop) {
    static Global<std::map<std::pair<const Texture*, bool>, Material>> materials;
    auto [entry, isNew] = materials->try_emplace({texture, onTop});
    if (isNew) {
        // The atlas, the sprites or the picture own the texture, and outlive the frame.
        const TexturePtr borrowed(TexturePtr(), const_cast<Texture*>(texture));
        entry->second = *Material::WithShader("interface_world", Color::White, borrowed);
        entry->second.Fog = false;
        entry->second.DepthTest = !onTop;
        entry->second.Order = onTop ? kOnTopOrder : 0;
    }
    return entry->second;
}

// Hands a canvas's quads to the world's renderer, whose vertices hold less: a box goes as plain layers.
struct WorldPainter {
    DynamicGeometry& geometry;
    Vec3 origin, right, up;
    bool onTop;

    // A field, bitmap or flat quad is one layer. A box takes up to three, each over the last:
    // border, lip, face.
    void Paint(const Quad& quad) const {
        geometry.Begin(MaterialFor(quad.texture, onTop), origin);
        if (quad.kind == Quad::Kind::Field)
            return Layer(quad, Mode::Field, {quad.edge, 0, 0}, quad.top, quad.bottom);
        if (quad.kind == Quad::Kind::Bitmap)
            return Layer(quad, Mode::Bitmap, {}, quad.top, quad.bottom);
        // With no radius and half sizes of 10000, the box's edge lies far outside any quad of
        // ordinary size.
        if (quad.kind == Quad::Kind::Flat)
            return Layer(quad, Mode::Box, {1e4f, 1e4f, 0}, quad.top, quad.bottom);

        const Vec3 outer{quad.halfSize.x, quad.halfSize.y, quad.topRadius};
        // The border comes off the radius as well as the half sizes: 50 by 20 with radius 8 and
        // border 3 leaves 47 by 17 with radius 5. The floor at zero covers a border wider than any
        // of them.
        const Vec3 inner = Max(outer - Vec3::One * quad.borderWidth, Vec3::Zero);
        // Under a face that shows, the border can be a full box, since the face covers its middle.
        // When the top colour is clear, it is given a ring width instead.
        if (quad.borderWidth > 0)
            Layer(quad, Mode::Box, outer, quad.border, quad.border, quad.top.a > 0 ? 0 : quad.borderWidth);
        if (quad.top.a <= 0 && quad.bottom.a <= 0)
            return;
        if (quad.lipHeight > 0)
            Layer(quad, Mode::Box, inner, quad.lip, quad.lip);
        Quad face = quad;
        // The lip fills the whole inner box, and the face covers all but a strip of it. With an
        // inner half height of 17 and a lip of 4, the face's becomes 15 and its coordinates shift
        // by 2, so it stays flush at one edge and leaves 4 of the lip showing at the other. The
        // radius may not exceed the new half height.
        face.uv = quad.uv.Moved({0, -quad.lipHeight / 2});
        const float halfHeight = inner.y - quad.lipHeight / 2;
        Layer(face, Mode::Box, {inner.x, halfHeight, std::min(inner.z, halfHeight)}, quad.top, quad.bottom);
    }

    // The normal and the custom vector carry what interface_world.frag says.
    void Layer(const Quad& quad, Mode mode, Vec3 shape, Color top, Color bottom, float ringWidth = 0) const {
        DynamicVertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            const Vec2 point = quad.area.At(kCorners[i]);
            const Vec2 place = quad.transform * point;
            const Vec2 fromCenter = point - quad.sweep.center;
            // For a box, Normal.z is the radius and not negative; a field puts -1 there and a
            // bitmap -2, so the sign tells them apart. Custom.z packs two values: a sweep of 0.25
            // with a ring of 3 gives 6.25. The ring is rounded to keep the sum separable, which
            // holds while the sweep's size stays below 2. The sweep's sign survives only in
            // Custom.x.
            vertices[i] = {.Position = origin + right * place.x + up * place.y,
                           .Uv = quad.uv.At(kCorners[i]),
                           .Color = kCorners[i].y > 0 ? top : bottom,
                           .Normal = mode == Mode::Box ? shape : Vec3{shape.x, 0, -static_cast<float>(mode)},
                           .Custom = {fromCenter.x * Sign(quad.sweep.amount), fromCenter.y,
                                      std::abs(quad.sweep.amount) + 2 * std::round(ringWidth)}};
        }
        geometry.AddQuad(vertices[0], vertices[1], vertices[2], vertices[3]);
    }
};

} // namespace

void WorldCanvas::OnCreate() {
    // OnLateFrame and Draw use the widget without checking for it, so it has to exist from the
    // start.
    node().GetOrAdd<Widget>();
}

void WorldCanvas::OnLateFrame() {
    node().Get<Widget>()->UpdateLayout();
}

void WorldCanvas::Draw(DynamicGeometry& geometry) {
    Widget& root = *node().Get<Widget>();
    const Vec3 scale = node().WorldScale() * UnitSize;
    // Copying the view's rotation sets the canvas parallel to the view plane; it does not turn
    // towards the camera's position.
    const Quat facing = FacesCamera ? geometry.GetView().Rotation : node().Rotation();
    const WorldPainter painter{geometry, node().Position(), facing * Vec3::Right * scale.x, facing * Vec3::Up * scale.y,
                               AlwaysOnTop};
    // The whole diagonal, not half of it, so that the sphere holds the root wherever in its
    // rectangle the pivot lies.
    if (!geometry.IsVisible(painter.origin, (root.Size() * scale.XY()).Length()))
        return;

    // One list serves every canvas, so it must be cleared first, and two canvases cannot be drawn
    // at the same time.
    static DrawList list;
    list.Clear();
    WidgetWalk::Draw(root, list);
    for (const Quad& quad : list.Quads())
        painter.Paint(quad);
}

} // namespace gm
