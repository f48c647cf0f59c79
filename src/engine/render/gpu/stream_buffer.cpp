#include "engine/render/gpu/stream_buffer.h"

#include "engine/render/gpu/context.h"

namespace gm::gpu {
namespace {

constexpr size_t kSoftwareSlice = 3 * 12000; // indices

// Asking again for storage of the same size lets the driver swap it without waiting for earlier draws.
void Refill(GLenum target, const Object& buffer, size_t& capacity, const void* data, size_t size) {
    if (size > capacity) {
        capacity = size + size / 2;
    }
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(size), data);
}

} // namespace

StreamBuffer::StreamBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes)
    : _vertexSize(vertexSize), _attributes(attributes) {}

void StreamBuffer::Create() {
    _layout = Object(Object::Kind::VertexArray);
    _vertices = Object(Object::Kind::Buffer);
    _indices = Object(Object::Kind::Buffer);
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    for (GLuint location = 0; location < _attributes.size(); ++location) {
        const Attribute& attribute = _attributes[location];
        const bool bytes = attribute.Type == Attribute::Byte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.Count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(_vertexSize), reinterpret_cast<const void*>(attribute.Offset));
    }
}

void StreamBuffer::Upload(const void* vertices, size_t vertexCount, std::span<const uint32_t> indices) {
    if (indices.empty()) {
        return;
    }
    if (!_layout) {
        Create();
    }
    glBindVertexArray(_layout.Id());
    Refill(GL_ARRAY_BUFFER, _vertices, _vertexCapacity, vertices, vertexCount * _vertexSize);
    Refill(GL_ELEMENT_ARRAY_BUFFER, _indices, _indexCapacity, indices.data(), indices.size_bytes());
}

void StreamBuffer::Draw(size_t firstIndex, size_t indexCount) const {
    // In slices, software OpenGL fills one while it sets up the next.
    const bool sliced = IsSoftware() && indexCount > kSoftwareSlice;
    const size_t slice = sliced ? kSoftwareSlice : indexCount;
    for (size_t done = 0; done < indexCount; done += slice) {
        const size_t count = std::min(slice, indexCount - done);
        if (sliced)
            StartFilling();
        glBindVertexArray(_layout.Id());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>((firstIndex + done) * sizeof(uint32_t)));
        CountDraw(count / 3);
    }
}

} // namespace gm::gpu
