#include "engine/render/gpu/stream_buffer.h"

#include <algorithm>
#include <utility>

#include "engine/render/gpu/context.h"

namespace gm::gpu {
namespace {

// Binds a buffer that can take `size` bytes without waiting for a draw: fresh storage unless it is large enough and
// no draw still reads it.
void Prepare(GLenum target, const Object& buffer, Room& room, bool idle, size_t size) {
    glBindBuffer(target, buffer.Id());
    const bool outgrown = room.OutgrownBy(size);
    if (size > room.Capacity || !idle || outgrown) {
        room.Capacity = outgrown ? RoomFor(size) : std::max(room.Capacity, RoomFor(size));
        room.SmallUses = 0;
        glBufferData(target, static_cast<GLsizeiptr>(room.Capacity), nullptr, GL_STREAM_DRAW);
    }
}

// Refills in place when the buffer is large enough and no draw still reads it; otherwise asks for fresh storage.
void Refill(GLenum target, const Object& buffer, Room& room, bool idle, const void* data, size_t size) {
    Prepare(target, buffer, room, idle, size);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(size), data);
}

// Software OpenGL reads the vertices and triangles of a draw while the call is made, to set the triangles up, so the
// next frame may write the same storage at once. Taking turns among buffers would only hold three frames of them: the
// planet's frames came to 34 MiB in all.
bool ReadAtDraw() {
    return IsSoftware();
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
    slot.VertexRoom = slot.IndexRoom = {};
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
    if (ReadAtDraw())
        return _slots[_current];
    Slot& finished = _slots[_current];
    if (finished.Layout) {
        if (finished.DrawsDone)
            glDeleteSync(static_cast<GLsync>(finished.DrawsDone));
        finished.DrawsDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    }
    _current = (_current + 1) % _slots.size();
    return _slots[_current];
}

StreamBuffer::Slot& StreamBuffer::TakeSlot(bool& idle) {
    Slot& slot = NextSlot();
    if (!slot.Layout) {
        Create(slot);
    }
    idle = ReadAtDraw() || !slot.DrawsDone || HasSignalled(static_cast<GLsync>(slot.DrawsDone));
    glBindVertexArray(slot.Layout.Id());
    return slot;
}

void StreamBuffer::Upload(const void* vertices, size_t vertexCount, std::span<const uint32_t> indices) {
    if (indices.empty()) {
        return;
    }
    bool idle = false;
    Slot& slot = TakeSlot(idle);
    Refill(GL_ARRAY_BUFFER, slot.Vertices, slot.VertexRoom, idle, vertices, vertexCount * _vertexSize);
    SendIndices(slot, idle, indices);
}

// Software OpenGL reads a draw's indices while the call is made, so it is given each draw's as it comes: a copy of
// the frame's would be as large as the batcher's own, 4 MiB of the planet's.
void StreamBuffer::SendIndices(Slot& slot, bool idle, std::span<const uint32_t> indices) {
    if (ReadAtDraw())
        _indices = indices;
    else
        Refill(GL_ELEMENT_ARRAY_BUFFER, slot.Indices, slot.IndexRoom, idle, indices.data(), indices.size_bytes());
}

void* StreamBuffer::MapVertices(size_t vertexCount) {
    if (vertexCount == 0) {
        return nullptr;
    }
    Slot& slot = TakeSlot(_currentIdle);
    const size_t size = vertexCount * _vertexSize;
    Prepare(GL_ARRAY_BUFFER, slot.Vertices, slot.VertexRoom, _currentIdle, size);
    // Either no draw reads the storage any more or it is fresh, so there is nothing to wait for. Software OpenGL is
    // left to judge that for itself.
    const GLbitfield unsynchronized = ReadAtDraw() ? 0 : GL_MAP_UNSYNCHRONIZED_BIT;
    return glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(size),
                            GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_FLUSH_EXPLICIT_BIT |
                                unsynchronized);
}

void StreamBuffer::UploadMapped(size_t vertexCount, std::span<const uint32_t> indices) {
    Slot& slot = _slots[_current];
    glBindVertexArray(slot.Layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, slot.Vertices.Id());
    if (vertexCount > 0) {
        glFlushMappedBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexCount * _vertexSize));
    }
    glUnmapBuffer(GL_ARRAY_BUFFER);
    SendIndices(slot, _currentIdle, indices);
}

void StreamBuffer::Draw(size_t firstIndex, size_t indexCount) {
    Slot& slot = _slots[_current];
    glBindVertexArray(slot.Layout.Id());
    // In software, a draw may be cut where a batch of triangles ends, so that the driver fills one while the next is
    // set up (StartFilling).
    while (indexCount > 0) {
        const size_t count = std::min(indexCount, 3 * TrianglesBeforeFilling());
        size_t offset = firstIndex * sizeof(uint32_t);
        if (ReadAtDraw()) {
            Refill(GL_ELEMENT_ARRAY_BUFFER, slot.Indices, slot.IndexRoom, true, &_indices[firstIndex],
                   count * sizeof(uint32_t));
            offset = 0;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
        CountDraw(count / 3);
        firstIndex += count;
        indexCount -= count;
    }
}

} // namespace gm::gpu
