/*
 * Builds lines from sprites, sprites from quads and quads from AddTriangles, which the
 * implementation supplies. Enabled renderers stay listed in the current RenderScene until they are
 * disabled.
 */
#include "engine/render/dynamic_geometry.h"

#include "engine/render/pipeline/render_scene.h"

namespace gm {

void DynamicGeometry::AddQuad(const DynamicVertex& a, const DynamicVertex& b, const DynamicVertex& c,
                              const DynamicVertex& d) {
    constexpr uint16_t kIndices[] = {0, 1, 2, 0, 2, 3};
    const DynamicVertex corners[] = {a, b, c, d};
    AddTriangles(corners, kIndices);
}

void DynamicGeometry::AddSprite(Vec3 center, Vec3 right, Vec3 up, Color color, Vec2 uvTopLeft, Vec2 uvBottomRight) {
    AddQuad({center - right + up, uvTopLeft, color}, {center + right + up, {uvBottomRight.x, uvTopLeft.y}, color},
            {center + right - up, uvBottomRight, color}, {center - right - up, {uvTopLeft.x, uvBottomRight.y}, color});
}

void DynamicGeometry::AddLine(Vec3 from, Vec3 to, float width, Color color) {
    const Vec3 center = (from + to) / 2;
    // At right angles to both the line and the view of its middle, so the strip turns its broad
    // side to the eye. The sprite reaches both ways from its centre, hence half the width and half
    // the length.
    const Vec3 across = Cross(center - GetView().Position, to - from).Normalized();
    AddSprite(center, to - center, across * (width / 2), color);
}

void DynamicRenderer::OnEnable() {
    RenderScene::Current().DynamicRenderers.push_back(this);
}

void DynamicRenderer::OnDisable() {
    std::erase(RenderScene::Current().DynamicRenderers, this);
}

} // namespace gm
