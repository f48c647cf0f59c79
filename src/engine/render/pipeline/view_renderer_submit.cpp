// The first half of a ViewRenderer's work: sorting what it is given into the shadow map and the batcher.

#include "engine/render/pipeline/coarsen.h"
#include "engine/render/pipeline/view_renderer.h"
#include "engine/scene/node.h"

namespace gm {
namespace {

constexpr float kNormalOffsetTexels = 0.6f; // surfaces look their shadow up this far above themselves
constexpr float kMostCoarseTexels = 25;     // a coarse caster serves while its lost detail is smaller than this
// A tint fainter than this casts no shadow at all, though it is still drawn.
constexpr float kLeastCastingAlpha = 0.5f;

// False for something scaled to nothing, or with a pose that is not a number.
bool HasVolume(const Affine& toWorld) {
    // Zero, subnormal, infinite and NaN determinants all fail, which keeps Affine::ForNormals from
    // dividing by them. Mirrored transforms have a negative determinant and pass. An even scale of
    // 1e-13 gives about 1e-39, below the normal floats, and is dropped.
    return std::isnormal(toWorld.Determinant());
}

// How much a transform enlarges, along its most stretched axis.
float LargestScale(const Affine& axes) {
    // The columns are the transformed axes, so a scale of (1, 3, 2) gives the root of 9, which is
    // 3.
    return std::sqrt(std::max({Dot4(axes.X, axes.X), Dot4(axes.Y, axes.Y), Dot4(axes.Z, axes.Z)}));
}

// Bones are looked up through `mesh` while the parts come from `clustered`, which may be a coarse
// form of it. The two must belong together, or part.Bone would name the wrong bone.
template <class Visit>
void ForEachPart(const MeshRenderer& renderer, const Mesh& mesh, const ClusteredMesh& clustered, Visit visit) {
    for (const ClusteredMesh::Part& part : clustered.Parts) {
        Mat4 matrix;
        if (!renderer.BoneToWorld(mesh, part.Bone, matrix))
            continue;
        if (const Affine toWorld = Affine::From(matrix); HasVolume(toWorld))
            visit(part, toWorld, *renderer.SharedMaterial(part.Section));
    }
}

} // namespace

// The steps depend on each other: the see-through values in the uniforms feed the batcher, and the
// fitted shadow map then hands its matrix and texel size back to the uniforms. The copied shot
// still points to the caller's Air and Lights, and Air is read again while drawing, so it must
// outlive the passes.
void ViewRenderer::Begin(const Shot& shot) {
    const Sun sun = Sun::Of(shot);
    _shot = shot;
    _uniforms = FrameUniforms(shot, sun);
    _batcher.Begin(shot.Lens, {.Eye = Lanes(shot.Lens.Position),
                               .Point = Lanes(_uniforms.SeeThrough.XYZ()),
                               .Radius = _uniforms.SeeThrough.w});
    _hasShadows = shot.ShadowMapSize > 0 && sun.CastsShadows;
    if (_hasShadows) {
        _shadows.Begin(shot.Lens, sun.Towards, shot.Air->ShadowDistance, shot.ShadowFloor, shot.ShadowMapSize);
        _uniforms.WorldToShadow = _shadows.WorldToMap();
        // With texels 0.05 wide, the lookup is moved by 0.03.
        _uniforms.Forward.w = _shadows.TexelSize() * kNormalOffsetTexels;
    }
}

bool ViewRenderer::IsOnDrawnLayer(const Component& component) const {
    // The shift binds before the `&`: with Layers 8, layer 3 gives 1 and layer 2 gives 0. The
    // layer must lie in 0 to 31 for the shift to be defined.
    return _shot.Layers >> component.node().Layer() & 1;
}

void ViewRenderer::Submit(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.GetMesh().get();
    if (!mesh || renderer.Tint.a <= 0 || !IsOnDrawnLayer(renderer))
        return;
    // Must come before the ShadowsOnly return, as such a renderer gets no further.
    if (_hasShadows && renderer.Shadows != ShadowCasting::Off && renderer.Tint.a >= kLeastCastingAlpha)
        SubmitShadow(renderer);
    if (renderer.Shadows == ShadowCasting::ShadowsOnly)
        return;

    const InstanceLook look{renderer.Tint, renderer.Flash, renderer.UvOffset,
                            renderer.Outlined && _shot.OutlineShare > 0, renderer.ReceiveShadows};
    ForEachPart(renderer, *mesh, SurfaceOf(*mesh, renderer.node().WorldMatrix()),
                [&](const auto& part, const Affine& toWorld, const Material& material) {
                    _batcher.AddPart(part, toWorld, material, look);
                });
}

void ViewRenderer::SubmitShadow(const MeshRenderer& renderer) {
    // A mesh made for shadows is used as it is; only the visible mesh may be swapped for its
    // coarse caster.
    const Mesh& mesh = renderer.ShadowMesh ? *renderer.ShadowMesh : *renderer.GetMesh();
    const ClusteredMesh& caster =
        renderer.ShadowMesh ? mesh.Clustered() : CasterOf(mesh, renderer.node().WorldMatrix());
    ForEachPart(renderer, mesh, caster, [&](const auto& part, const Affine& toWorld, const Material& material) {
        if (material.Blend == Blend::Opaque)
            _shadows.AddPart(part, toWorld, material.DoubleSided);
    });
}

// Reads the map's texel size, so _shadows.Begin must have run for this shot. At 0.02 a texel the
// limit is 25 * 0.02 = 0.5 world units, and an object scaled by 2 reaches it with a detail of
// 0.25.
const ClusteredMesh& ViewRenderer::CasterOf(const Mesh& mesh, const Mat4& toWorld) const {
    const float scale = LargestScale(Affine::From(toWorld));
    const bool coarse = _shot.CoarseShadows && kCoarseDetail * scale < kMostCoarseTexels * _shadows.TexelSize();
    return coarse ? mesh.Clustered().CoarseCaster(mesh) : mesh.Clustered();
}

const ClusteredMesh& ViewRenderer::SurfaceOf(const Mesh& mesh, const Mat4& toWorld) const {
    const View& view = _shot.Lens;
    if (_shot.FoldedPixels <= 0 || view.Orthographic)
        return mesh.Clustered();
    const Affine axes = Affine::From(toWorld);
    // Depth is measured at the mesh's origin. Holding it at Near or beyond keeps an origin behind
    // the camera from giving a zero or negative height below.
    const float depth = std::max(Dot(ToVec3(axes.Origin) - view.Position, view.Forward()), view.Near);
    // World size times pixels per unit: 1080 pixels over a half height of 5 make 108 pixels per
    // unit at that depth.
    const float pixels =
        kSurfaceDetail * LargestScale(axes) * static_cast<float>(_shot.PixelsHigh) / (2 * view.HalfHeightAt(depth));
    return pixels < _shot.FoldedPixels ? mesh.Clustered().CoarseSurface(mesh) : mesh.Clustered();
}

void ViewRenderer::Submit(DynamicRenderer& renderer) {
    if (!IsOnDrawnLayer(renderer))
        return;
    // One renderer that throws is reported and the rest of the shot goes on. What it had added by
    // then is not taken back.
    try {
        renderer.Draw(*this);
    } catch (...) {
        ReportCurrentException(renderer.Describe());
    }
}

bool ViewRenderer::IsVisible(Vec3 center, float radius) const {
    // The box around the sphere is tested, so a sphere just outside a corner may still count as
    // visible.
    const Float4 extents{radius, radius, radius, 0};
    return _batcher.Sees({Lanes(center) - extents, Lanes(center) + extents});
}

// AddTriangles passes no material, so its triangles depend on this call coming first.
void ViewRenderer::Begin(const Material& material, Vec3 center) {
    _batcher.BeginLoose(material, center);
}

// Loose triangles go to the batcher alone and so cast no shadow.
void ViewRenderer::AddTriangles(std::span<const DynamicVertex> vertices, std::span<const uint16_t> indices) {
    _batcher.AddLoose(vertices, indices);
}

void ViewRenderer::AddMesh(const Mesh& mesh, const Material& material, const Mat4& toWorld, Color tint) {
    const Affine affine = Affine::From(toWorld);
    if (!HasVolume(affine))
        return;
    // All parts share the one transform; bones play no role here.
    for (const ClusteredMesh::Part& part : mesh.Clustered().Parts)
        _batcher.AddPart(part, affine, material, {.Tint = tint, .Outlined = _shot.OutlineShare > 0});
    if (_hasShadows && material.Blend == Blend::Opaque && tint.a >= kLeastCastingAlpha) {
        for (const ClusteredMesh::Part& part : CasterOf(mesh, toWorld).Parts)
            _shadows.AddPart(part, affine, material.DoubleSided);
    }
}

} // namespace gm
