#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/batcher.h"
#include "engine/render/pipeline/frame_uniforms.h"
#include "engine/render/pipeline/scene_target.h"
#include "engine/render/pipeline/shadow_map.h"

namespace gm {

// Draws one shot: Begin, Submit all that may be in it, Finish, DrawOpaque, DrawBlended.
class ViewRenderer final : private DynamicGeometry {
public:
    void Begin(const Shot& shot);
    // Whether something with these bounds could be seen, or throw its shadow into view.
    bool Needs(const Box& bounds) const { return _batcher.Sees(bounds) || (_hasShadows && _shadows.Sees(bounds)); }
    void Submit(const MeshRenderer& renderer);
    void Submit(DynamicRenderer& renderer);

    // Draws the shadow map and merges the rest.
    void Finish();
    size_t TriangleCount() const { return _batcher.TriangleCount(); }

    // The opaque surfaces, their outlines and the sky.
    void DrawOpaque(SceneTarget& target);
    void DrawBlended(SceneTarget& target);

private:
    const View& GetView() const override { return _shot.Lens; }
    bool IsVisible(Vec3 center, float radius) const override;
    void Begin(const Material& material, Vec3 center) override;
    void AddTriangles(std::span<const DynamicVertex> vertices, std::span<const uint16_t> indices) override;
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld, Color tint) override;

    bool IsOnDrawnLayer(const Component& component) const;
    void SubmitShadow(const MeshRenderer& renderer);
    const ClusteredMesh& CasterOf(const Mesh& mesh, const Mat4& toWorld) const;
    const ClusteredMesh& SurfaceOf(const Mesh& mesh, const Mat4& toWorld) const;

    void UploadUniforms();
    bool ShowsSky() const;
    void Clear() const;
    void DrawSky() const;
    void DrawSurfaces(const Batch& batch);
    void DrawOutlines(const Batch& batch);
    void Draw(std::span<const Batch> batches);

    Shot _shot;
    FrameUniforms _uniforms;
    bool _hasShadows = false;
    Batcher _batcher;
    ShadowMap _shadows;
    gpu::Object _uniformBuffer;
    std::string _defines; // kept for its memory
};

} // namespace gm
