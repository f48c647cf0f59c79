#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/gpu/object.h"

namespace gm::gpu {

// One member of a vertex. Its place in the list is its layout(location) in the shader.
struct Attribute {
    enum Kind { Float, Byte }; // a byte reads as 0 to 1

    Kind Type;
    int Count;
    size_t Offset;
};

// Vertices and triangles that are filled anew every frame. It can be made, kept and destroyed without a window.
class StreamBuffer {
public:
    StreamBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <class V>
    void Upload(const std::vector<V>& vertices, std::span<const uint32_t> indices) {
        Upload(vertices.data(), vertices.size(), indices);
    }
    void Upload(const void* vertices, size_t vertexCount, std::span<const uint32_t> indices);
    // With the current program.
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    void Create();

    size_t _vertexSize;
    std::vector<Attribute> _attributes;
    Object _layout, _vertices, _indices;
    size_t _vertexCapacity = 0; // in bytes
    size_t _indexCapacity = 0;
};

} // namespace gm::gpu
