#pragma once

#include <cstdint>
#include <span>

#include "engine/render/material.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace gm {

class Mesh;

struct DynamicVertex {
    Vec3 Position; // in the world
    Vec2 Uv;
    gm::Color Color{1, 1, 1, 1};
    Vec3 Normal{0, 1, 0}; // for lit materials; a shader of your own reads it as vNormal
    Vec3 Custom;          // for a shader of your own, as vCustom
};

// Takes the triangles of things that change shape every frame. They are seen from both sides and cast no shadow.
// Pieces are sorted with all other blended surfaces, and neighbours with the same shader and texture share a draw call.
class DynamicGeometry {
public:
    virtual const View& GetView() const = 0;
    virtual bool IsVisible(Vec3 center, float radius) const = 0;

    // Starts a piece, sorted as a whole by `center`. The material must outlive the frame.
    virtual void Begin(const Material& material, Vec3 center) = 0;
    // Indices count from the first of `vertices`.
    virtual void AddTriangles(std::span<const DynamicVertex> vertices, std::span<const uint16_t> indices) = 0;
    // A piece of its own, such as one chunk of debris, drawn as a MeshRenderer would: lit, outlined and with a shadow.
    virtual void AddMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld, Color tint) = 0;

    // The corners go round the quad.
    void AddQuad(const DynamicVertex& a, const DynamicVertex& b, const DynamicVertex& c, const DynamicVertex& d);
    // A rectangle that reaches `right` and `up` from its centre, and as far the other ways.
    void AddSprite(Vec3 center, Vec3 right, Vec3 up, Color color, Vec2 uvTopLeft = {0, 0}, Vec2 uvBottomRight = {1, 1});
    // A strip that faces the camera.
    void AddLine(Vec3 from, Vec3 to, float width, Color color);

protected:
    ~DynamicGeometry() = default;
};

// The base of particles, trails, and sprites, bars and text in the world. Draw runs once for each camera that sees the
// node's layer, and never without drawing, so it must not change the game. An override of OnEnable or OnDisable must
// call this class's.
class DynamicRenderer : public Component {
public:
    virtual void Draw(DynamicGeometry& geometry) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gm
