/*
 * Turns a list of quads into few draw calls that still look as if drawn in list order. Prepare
 * groups the quads into batches, writes four vertices and six indices for each quad and uploads
 * them all at once. Draw then walks the batches in that same order, so a running count of quads is
 * enough to find each batch's indices. The batches hold pointers into the caller's quads, which
 * Draw reads again, so the list must not change between the two calls.
 */
#include "engine/ui/draw/quad_renderer.h"

#include <numbers>

#include "engine/render/gpu/program.h"
#include "engine/render/gpu/state.h"
#include "engine/render/texture.h"

namespace gm {
namespace {

// By Quad::Kind: whole, and cut to a sweep.
constexpr std::string_view kDefines[][2] = {{"FLAT", "FLAT SWEEP"},
                                            {"BOX", "BOX SWEEP"},
                                            {"BOX RADIAL", "BOX RADIAL SWEEP"},
                                            {"FIELD", "FIELD SWEEP"},
                                            {"BITMAP", "BITMAP SWEEP"}};
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// Shader, texture and scissor are set once for a batch, so quads must agree on all of them to
// share it.
bool DrawTogether(const Quad& a, const Quad& b) {
    return a.kind == b.kind && a.texture == b.texture && a.clip == b.clip && a.sweep.IsPartial() == b.sweep.IsPartial();
}

bool Covers(const QuadBatch& batch, const Rect& bounds) {
    // The joint rectangle is a cheap first test; it can also span gaps between quads, so the
    // single rectangles decide.
    return batch.allBounds.Overlaps(bounds) &&
           std::ranges::any_of(batch.bounds, [&bounds](const Rect& other) { return other.Overlaps(bounds); });
}

} // namespace

std::span<const QuadBatch> QuadBatcher::Sort(std::span<const Quad> quads) {
    _used = 0;
    for (const Quad& quad : quads) {
        const Rect bounds = quad.transform.BoundsOf(quad.area).Within(quad.clip);
        if (bounds.IsEmpty())
            continue;
        QuadBatch& batch = BatchFor(quad, bounds);
        batch.quads.push_back(&quad);
        batch.bounds.push_back(bounds);
        batch.allBounds = batch.allBounds.JoinedWith(bounds);
    }
    return {_batches.data(), _used};
}

QuadBatch& QuadBatcher::BatchFor(const Quad& quad, const Rect& bounds) {
    QuadBatch* earliest = nullptr;
    // Goes from the newest batch back and stops at the first that the quad overlaps, since drawing
    // it before that one would put it underneath. That batch itself may still take it, as quads
    // within a batch keep their order. With a box, a letter on it and a second box apart from
    // both, the second box joins the first; if it overlapped the letter, it would open a third
    // batch.
    for (size_t i = _used; i-- > 0;) {
        if (DrawTogether(*_batches[i].quads.front(), quad))
            earliest = &_batches[i];
        if (Covers(_batches[i], bounds))
            break;
    }
    if (earliest)
        return *earliest;

    if (_used == _batches.size())
        _batches.emplace_back();
    QuadBatch& batch = _batches[_used++];
    // A reused batch still holds an earlier sort's quads; clearing keeps their memory, and the
    // bounds start afresh from this quad.
    batch.quads.clear();
    batch.bounds.clear();
    batch.allBounds = bounds;
    return batch;
}

// The first attribute reads position and uv together as four floats, so those two must stay side
// by side in Vertex.
QuadRenderer::QuadRenderer()
    : _buffer(sizeof(Vertex), {{gpu::Attribute::Float, 4, offsetof(Vertex, position)},
                               {gpu::Attribute::Float, 4, offsetof(Vertex, shape)},
                               {gpu::Attribute::Float, 4, offsetof(Vertex, bands)},
                               {gpu::Attribute::Float, 4, offsetof(Vertex, sweep)},
                               {gpu::Attribute::Byte, 4, offsetof(Vertex, color)},
                               {gpu::Attribute::Byte, 4, offsetof(Vertex, border)},
                               {gpu::Attribute::Byte, 4, offsetof(Vertex, lip)},
                               {gpu::Attribute::Byte, 4, offsetof(Vertex, rim)},
                               {gpu::Attribute::Byte, 4, offsetof(Vertex, outer)}}) {}

void QuadRenderer::Prepare(std::span<const Quad> quads) {
    _batches = _batcher.Sort(quads);
    if (_batches.empty())
        return;
    _vertices.clear();
    _indices.clear();
    for (const QuadBatch& batch : _batches) {
        for (const Quad* quad : batch.quads)
            Append(*quad);
    }
    _buffer.Upload(_vertices, _indices);
}

void QuadRenderer::Draw(int width, int height) {
    if (_batches.empty())
        return;
    size_t firstQuad = 0;
    for (const QuadBatch& batch : _batches) {
        DrawBatch(batch, firstQuad, {static_cast<float>(width), static_cast<float>(height)});
        firstQuad += batch.quads.size();
    }
    gpu::ClearScissor();
}

void QuadRenderer::Append(const Quad& quad) {
    for (uint32_t index : kQuadIndices)
        _indices.push_back(static_cast<uint32_t>(_vertices.size()) + index);

    const bool radial = quad.kind == Quad::Kind::RadialBox;
    const float angle = std::abs(quad.sweep.amount) * 2 * std::numbers::pi_v<float>;
    const Pixel top = Pixel::From(quad.top);
    const Pixel bottom = Pixel::From(quad.bottom);
    Vertex vertex{.shape = {quad.halfSize.x, quad.halfSize.y, quad.topRadius, quad.bottomRadius},
                  .bands = {quad.borderWidth, quad.lipHeight, quad.rimHeight, radial ? quad.rays : quad.edge},
                  .sweep = {0, 0, angle, quad.rayStrength},
                  .border = Pixel::From(quad.border),
                  .lip = Pixel::From(quad.lip),
                  .rim = Pixel::From(quad.rim),
                  .outer = bottom};
    for (Vec2 corner : kCorners) {
        const Vec2 point = quad.area.At(corner);
        vertex.position = quad.transform * point;
        vertex.uv = quad.uv.At(corner);
        // A negative sweep is mirrored left to right, so the shader gets a positive angle either
        // way; an amount of -0.25 gives a quarter turn, about 1.57.
        vertex.sweep[0] = (point.x - quad.sweep.center.x) * (quad.sweep.amount < 0 ? -1 : 1);
        vertex.sweep[1] = point.y - quad.sweep.center.y;
        vertex.color = radial || corner.y > 0 ? top : bottom;
        _vertices.push_back(vertex);
    }
}

void QuadRenderer::DrawBatch(const QuadBatch& batch, size_t firstQuad, Vec2 screen) {
    const Quad& first = *batch.quads.front();
    const std::string_view defines = kDefines[static_cast<int>(first.kind)][first.sweep.IsPartial()];
    gpu::Program& program = gpu::Program::Use("interface.vert", "interface.frag", defines);
    program.Set("uScreen", screen);
    if (first.texture)
        program.SetTexture("uTexture", 0, *first.texture);

    // A clip outside the window comes out with a negative width or height here, which `pixels`
    // turns into zero.
    const Rect clip = first.clip.Within({{}, screen});
    const auto pixels = [](float length) { return static_cast<int>(std::lround(std::max(length, 0.0f))); };
    gpu::SetScissor(pixels(clip.Min.x), pixels(clip.Min.y), pixels(clip.Width()), pixels(clip.Height()));
    _buffer.Draw(firstQuad * std::size(kQuadIndices), batch.quads.size() * std::size(kQuadIndices));
}

} // namespace gm
