#pragma once

#include <span>

#include "engine/render/gpu/stream_buffer.h"
#include "engine/render/image.h"
#include "engine/ui/draw/draw_list.h"

namespace gm {

// Quads that go in one draw call.
struct QuadBatch {
    std::vector<const Quad*> quads;
    std::vector<Rect> bounds; // of each quad, on the screen
    Rect allBounds;
};

// Sorts quads into few batches: a quad joins an earlier batch of its kind unless it overlaps something in between.
class QuadBatcher {
public:
    std::span<const QuadBatch> Sort(std::span<const Quad> quads);

private:
    QuadBatch& BatchFor(const Quad& quad, const Rect& bounds);

    std::vector<QuadBatch> _batches; // more than are in use, to keep their memory
    size_t _used = 0;
};

// Draws quads whose transforms end in window pixels.
class QuadRenderer {
public:
    QuadRenderer();
    // Sorts and sends the quads, which must stay as they are until they are drawn.
    void Prepare(std::span<const Quad> quads);
    void Draw(int width, int height);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        float shape[4];
        float bands[4];
        float sweep[4];
        Pixel color, border, lip, rim, outer;
    };

    void Append(const Quad& quad);
    void DrawBatch(const QuadBatch& batch, size_t firstQuad, Vec2 screen);

    QuadBatcher _batcher;
    std::span<const QuadBatch> _batches;
    gpu::StreamBuffer _buffer;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace gm
