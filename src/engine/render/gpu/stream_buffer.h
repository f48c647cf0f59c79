#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/gpu/object.h"
#include "engine/render/gpu/room.h"

namespace gm::gpu {

// One member of a vertex. Its place in the list is its layout(location) in the shader.
struct Attribute {
    enum Kind { Float, Byte }; // a byte reads as 0 to 1

    Kind Type;
    int Count;
    size_t Offset;
};

// Vertices and triangles that are filled anew every frame. It can be made, kept and destroyed without a window.
//
// It takes turns among a few buffers, and refills one in place once the draws that read it are done; software
// OpenGL, which has read a draw's vertices by the time the call returns, refills the one. Asking the driver for fresh
// storage instead, every frame, costs software OpenGL a cleared allocation each time and keeps the old ones alive
// until their draws are filled.
//
// The indices given are read until the last draw of the frame, from where they are: keep them as they are until then.
// Software OpenGL is sent each draw's alone, as it is drawn, so that it does not keep a copy of the frame's.
class StreamBuffer {
public:
    StreamBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    template <class V>
    void Upload(const std::vector<V>& vertices, std::span<const uint32_t> indices) {
        Upload(vertices.data(), vertices.size(), indices);
    }
    void Upload(const void* vertices, size_t vertexCount, std::span<const uint32_t> indices);

    // Room for up to `vertexCount` vertices in the driver's own storage, to be written there instead of being copied
    // from a list of one's own; null if the driver cannot lend it. Follow it with UploadMapped, and make no other call
    // to OpenGL in between.
    void* MapVertices(size_t vertexCount);
    // Ends the writing begun by MapVertices, `vertexCount` of them written, and sends the indices.
    void UploadMapped(size_t vertexCount, std::span<const uint32_t> indices);
    // With the current program.
    void Draw(size_t firstIndex, size_t indexCount);

private:
    struct Slot {
        Object Layout, Vertices, Indices;
        Room VertexRoom, IndexRoom;
        void* DrawsDone = nullptr; // a fence set when the next slot is taken
        int Context = 0;
    };

    void Create(Slot& slot);
    void SendIndices(Slot& slot, bool idle, std::span<const uint32_t> indices);
    // The next slot, bound, and whether the draws that last read it are done.
    Slot& TakeSlot(bool& idle);
    // Marks the end of the current slot's draws and moves on to the next.
    Slot& NextSlot();

    size_t _vertexSize;
    std::vector<Attribute> _attributes;
    std::array<Slot, 3> _slots;
    size_t _current = 0;
    bool _currentIdle = false;
    std::span<const uint32_t> _indices; // the frame's, in software
};

} // namespace gm::gpu
