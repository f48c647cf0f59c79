#include "engine/render/gpu/stream_buffer.h"

#include <algorithm>
#include <utility>

#include "engine/render/gpu/context.h"

namespace gm::gpu {
namespace {

constexpr size_t kSoftwareSlice = 3 * 12000; // indices
// Room kept for busier frames is given back once the frames have needed less than a quarter of it this many times in
// a row, or at once by the first frame of a new scene that does: the planet's frames need tens of MiB, which the
// garage after it would otherwise keep.
constexpr int kUsesBeforeShrinking = 120;
constexpr size_t kRoomAlwaysKept = 256 * 1024; // bytes
// Beyond this a buffer grows by an eighth instead of a half: three slots of the planet's frames with half as much again
// would hold a further 16 MiB that the frames never fill.
constexpr size_t kLargeBuffer = 1024 * 1024; // bytes

size_t RoomFor(size_t size) {
    return size + (size > kLargeBuffer ? size / 8 : size / 2);
}

// Whether the storage is far larger than the frames have needed for a while.
bool OutgrownBy(Room& room, size_t size) {
    const bool small = room.Capacity > kRoomAlwaysKept && size < room.Capacity / 4;
    const bool newScene = std::exchange(room.Round, Round()) != Round();
    room.SmallUses = small ? room.SmallUses + 1 : 0;
    return small && (newScene || room.SmallUses >= kUsesBeforeShrinking);
}

// Binds a buffer that can take `size` bytes without waiting for a draw: fresh storage unless it is large enough and
// no draw still reads it.
void Prepare(GLenum target, const Object& buffer, Room& room, bool idle, size_t size) {
    glBindBuffer(target, buffer.Id());
    const bool outgrown = OutgrownBy(room, size);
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
    Refill(GL_ELEMENT_ARRAY_BUFFER, slot.Indices, slot.IndexRoom, _currentIdle, indices.data(), indices.size_bytes());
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
