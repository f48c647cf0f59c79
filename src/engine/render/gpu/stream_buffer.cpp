#include "engine/render/gpu/stream_buffer.h"

#include <algorithm>

#include "engine/render/gpu/context.h"

namespace gm::gpu {
namespace {

constexpr size_t kSoftwareSlice = 3 * 12000; // indices

// Refills in place when the buffer is large enough and no draw still reads it; otherwise asks for fresh storage.
void Refill(GLenum target, const Object& buffer, size_t& capacity, bool idle, const void* data, size_t size) {
    glBindBuffer(target, buffer.Id());
    if (size > capacity || !idle) {
        capacity = std::max(capacity, size + size / 2);
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(size), data);
}

bool HasSignalled(GLsync fence) {
    const GLenum state = glClientWaitSync(fence, 0, 0);
    return state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED;
}

} // namespace

StreamBuffer::StreamBuffer(size_t vertexSize, std::initializer_list<Attribute> attributes)
    : _vertexSize(vertexSize), _attributes(attributes) {}

StreamBuffer::~StreamBuffer() {
    for (Slot& slot : _slots) {
        if (slot.DrawsDone && slot.Context == ContextNumber())
            glDeleteSync(static_cast<GLsync>(slot.DrawsDone));
    }
}

void StreamBuffer::Create(Slot& slot) {
    slot.Layout = Object(Object::Kind::VertexArray);
    slot.Vertices = Object(Object::Kind::Buffer);
    slot.Indices = Object(Object::Kind::Buffer);
    slot.VertexCapacity = slot.IndexCapacity = 0;
    slot.DrawsDone = nullptr;
    slot.Context = ContextNumber();
    glBindVertexArray(slot.Layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, slot.Vertices.Id());
    for (GLuint location = 0; location < _attributes.size(); ++location) {
        const Attribute& attribute = _attributes[location];
        const bool bytes = attribute.Type == Attribute::Byte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.Count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(_vertexSize), reinterpret_cast<const void*>(attribute.Offset));
    }
}

StreamBuffer::Slot& StreamBuffer::NextSlot() {
    Slot& finished = _slots[_current];
    if (finished.Layout) {
        if (finished.DrawsDone)
            glDeleteSync(static_cast<GLsync>(finished.DrawsDone));
        finished.DrawsDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    _current = (_current + 1) % _slots.size();
    return _slots[_current];
}

void StreamBuffer::Upload(const void* vertices, size_t vertexCount, std::span<const uint32_t> indices) {
    if (indices.empty()) {
        return;
    }
    Slot& slot = NextSlot();
    if (!slot.Layout) {
        Create(slot);
    }
    const bool idle = !slot.DrawsDone || HasSignalled(static_cast<GLsync>(slot.DrawsDone));
    glBindVertexArray(slot.Layout.Id());
    Refill(GL_ARRAY_BUFFER, slot.Vertices, slot.VertexCapacity, idle, vertices, vertexCount * _vertexSize);
    Refill(GL_ELEMENT_ARRAY_BUFFER, slot.Indices, slot.IndexCapacity, idle, indices.data(), indices.size_bytes());
}

void StreamBuffer::Draw(size_t firstIndex, size_t indexCount) const {
    // In slices, software OpenGL fills one while it sets up the next.
    const bool sliced = IsSoftware() && indexCount > kSoftwareSlice;
    const size_t slice = sliced ? kSoftwareSlice : indexCount;
    for (size_t done = 0; done < indexCount; done += slice) {
        const size_t count = std::min(slice, indexCount - done);
        if (sliced)
            StartFilling();
        glBindVertexArray(_slots[_current].Layout.Id());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>((firstIndex + done) * sizeof(uint32_t)));
        CountDraw(count / 3);
    }
}

} // namespace gm::gpu
