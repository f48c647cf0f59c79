/*
 * Collects the triangles that may cast shadows into a view and draws their depth as seen from the
 * sun. Begin fits a box around what the view can see and derives the map's transform from it;
 * AddPart then takes parts one by one, using Sees to drop what cannot matter; Draw uploads and
 * renders the lot. Vertices are transformed on the CPU, straight into the map's clip space.
 */
#include "engine/render/pipeline/shadow_map.h"

#include <algorithm>
#include <bit>

#include "engine/render/gpu/context.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/state.h"

namespace gm {
namespace {

constexpr float kCasterReach = 40; // how far towards the sun something out of view may stand and still cast into it
constexpr float kBorder = 1.05f;   // room for the rim, where shadows fade out
constexpr float kWidthStep = 1.12f;
constexpr float kHeadingStep = 15; // degrees

Mat4 ToMat4(Affine affine) {
    affine.Origin.w = 1;
    return std::bit_cast<Mat4>(affine);
}

// From the world to axes whose z runs with the light. The map fits best with x along the picture's width; it turns
// only in steps, so that a shaking camera leaves it still.
Affine SunAxes(Vec3 toSun, const View& view) {
    const float heading = std::round(view.Heading() / kHeadingStep) * kHeadingStep;
    const Vec3 ahead = -toSun;
    const Vec3 across = ProjectOnPlane(Quat::Euler(0, heading, 0) * Vec3::Right, ahead);
    // The projection shrinks to nothing when the light runs along the picture's width; the light
    // is then close to level, so its cross product with Up is well defined.
    const Vec3 right = (across.SqrLength() > 0.01f ? across : Cross(Vec3::Up, ahead)).Normalized();
    const Vec3 up = Cross(ahead, right);
    return {{right.x, up.x, ahead.x, 0}, {right.y, up.y, ahead.y, 0}, {right.z, up.z, ahead.z, 0}};
}

// The box, in the given axes, around the view's frustum with what lies below the floor cut off.
Box ReceiverBounds(const View& view, const Affine& axes, float distance, float floor) {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const float depth = i & 4 ? std::min(distance, view.Far) : view.Near;
        corners[i] = view.ViewportToWorld({static_cast<float>(i & 1), static_cast<float>(i >> 1 & 1), depth});
    }
    if (view.Position.y <= floor) {
        floor = std::numeric_limits<float>::lowest();
    }
    Box bounds;
    // Taken untested, so that the box is not empty even when no corner lies above the floor.
    bounds.Add(axes.Point(corners[0]));
    for (int i = 0; i < 8; ++i) {
        const Vec3 from = corners[i];
        for (int edge = 1; edge < 8 && from.y >= floor; edge *= 2) {
            const Vec3 to = corners[i ^ edge];
            // An edge from y = 6 to y = -2 with the floor at 0 is cut 6 / 8 = 0.75 of the way
            // along.
            bounds.Add(axes.Point(to.y >= floor ? to : from + (to - from) * ((from.y - floor) / (from.y - to.y))));
        }
    }
    return bounds;
}

} // namespace

ShadowMap::ShadowMap() : _buffer(sizeof(Vec3), {{gpu::Attribute::Float, 3, 0}}) {}

void ShadowMap::Begin(const View& view, Vec3 toSun, float distance, float floor, int size) {
    const Affine axes = SunAxes(toSun, view);
    Box bounds = ReceiverBounds(view, axes, distance, floor);
    bounds.Min.z -= kCasterReach;
    bounds.Max.z += 1;

    // The map grows in steps and moves by whole texels, or shadow edges would crawl as the camera moves.
    Float4 center = bounds.Center();
    Float4 extents = bounds.Extents();
    for (int axis = 0; axis < 2; ++axis) {
        // An extent of 10 becomes 10.5 with the border, which is 20.75 steps, rounded up to 21,
        // and so 1.12^21, about 10.8. The lower limit keeps the logarithm finite.
        const float steps = std::ceil(std::log(std::max(extents[axis], 0.1f) * kBorder) / std::log(kWidthStep));
        extents[axis] = std::pow(kWidthStep, steps);
        const float texel = 2 * extents[axis] / static_cast<float>(size);
        center[axis] = std::round(center[axis] / texel) * texel;
    }
    // Dividing by 1 leaves the zeros in the axes' w as they are, which ToMat4 relies on.
    extents.w = 1;
    _worldToClip = {axes.X / extents, axes.Y / extents, axes.Z / extents, -center / extents};
    _frustum = Frustum(ToMat4(_worldToClip));
    _texelSize = 2 * std::max(extents.x, extents.y) / static_cast<float>(size);
    _toSun = Lanes(toSun);
    _viewFrustum = Frustum(view.WorldToClip());
    _floor = floor;
    _size = size;
    _vertices.Clear();
    _indices.Clear();
}

bool ShadowMap::Sees(const Box& bounds) const {
    // How far along the light the box's top falls before it reaches the floor: 3 above it with
    // _toSun.y = 0.5 gives 6. A sun at or below the horizon gives the full kCasterReach.
    const float toFloor = _toSun.y > 0 ? (bounds.Max.y - _floor) / _toSun.y : kInfinity;
    const Float4 fall = -_toSun * Clamp(toFloor, 0, kCasterReach);
    return _frustum.Touches(bounds) && _viewFrustum.Touches(bounds, fall);
}

void ShadowMap::AddPart(const ClusteredMesh::Part& part, const Affine& toWorld, bool doubleSided) {
    if (!Sees(toWorld.Around(part.Bounds))) {
        return;
    }
    const Affine toClip = _worldToClip * toWorld;
    // Brought into the mesh's own space, so that faces can be tested without transforming them.
    const Float4 sun = toWorld.Undo(_toSun);
    for (const ClusteredMesh::Cluster& cluster : part.Clusters) {
        if (!Sees(toWorld.Around(cluster.Bounds))) {
            continue;
        }
        const auto base = static_cast<uint32_t>(_vertices.Size());
        uint32_t* indices = _indices.Room(3 * cluster.Faces.size());
        size_t count = 0;
        for (const ClusteredMesh::Face& face : cluster.Faces) {
            for (int i = 0; i < 3; ++i) {
                indices[count + i] = base + face.Corners[i];
            }
            // Each face's indices are written first and kept by moving count on; a dropped face
            // adds 0, and the next one overwrites it.
            count += 3 * (doubleSided | (face.Facing(sun) < 0));
        }
        if (count > 0) {
            _indices.Commit(count);
            std::ranges::transform(cluster.Vertices, _vertices.Room(cluster.Vertices.size()),
                                   [&](const ClusterVertex& vertex) { return ToVec3(toClip.Point(vertex.Position)); });
            _vertices.Commit(cluster.Vertices.size());
        }
    }
}

void ShadowMap::Draw() {
    if (!_depths.Holds(_size, _size)) {
        _depths = gpu::TextureObject(_size, _size, gpu::TextureObject::Format::Shadow);
    }
    _depths.DrawInto();
    gpu::SetDepth(gpu::Depth::TestAndWrite);
    gpu::SetCulling(gpu::Culling::Off);
    gpu::SetBlending(gpu::Blending::Off);
    glClear(GL_DEPTH_BUFFER_BIT);
    gpu::Program::Use("shadow.vert", "shadow.frag");
    _buffer.Upload(_vertices.Items().data(), _vertices.Size(), _indices.Items());
    _buffer.Draw(0, _indices.Size());
    gpu::StartFilling();
    // Comes after the upload, since settling may move the arrays to other memory.
    _vertices.Settle();
    _indices.Settle();
}

Mat4 ShadowMap::WorldToMap() const {
    // Clip coordinates from -1 to 1 become map coordinates from 0 to 1, in depth too.
    const Affine clipToMap{{0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 0}};
    return ToMat4(clipToMap * _worldToClip);
}

} // namespace gm
