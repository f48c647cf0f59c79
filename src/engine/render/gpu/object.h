#pragma once

namespace gm::gpu {

// Owns one OpenGL name. It may outlive the context it was made in, and then reads as empty.
class Object {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer };

    Object() = default;
    explicit Object(Kind kind);
    Object(Object&& other) noexcept;
    Object& operator=(Object&& other) noexcept;
    ~Object();

    unsigned Id() const { return _id; }
    explicit operator bool() const;

private:
    Kind _kind = Kind::Buffer;
    unsigned _id = 0;
    int _context = 0;
};

} // namespace gm::gpu
