/*
 * Makes and deletes OpenGL names through a table indexed by kind, and notes the context each was
 * made in.
 */
#include "engine/render/gpu/object.h"

#include <utility>

#include "engine/render/gpu/context.h"

namespace gm::gpu {
namespace {

struct Lifecycle {
    void (*Create)(GLsizei, GLuint*);
    void (*Delete)(GLsizei, const GLuint*);
};

// In the order of Object::Kind.
constexpr Lifecycle kLifecycles[] = {
    {glGenBuffers, glDeleteBuffers},           {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},         {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
};

} // namespace

Object::Object(Kind kind) : _kind(kind), _context(ContextNumber()) {
    kLifecycles[static_cast<int>(kind)].Create(1, &_id);
}

Object::Object(Object&& other) noexcept {
    *this = std::move(other);
}

Object& Object::operator=(Object&& other) noexcept {
    // Swapping hands the old name to `other`, whose destructor deletes it.
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    std::swap(_context, other._context);
    return *this;
}

Object::~Object() {
    if (*this) {
        kLifecycles[static_cast<int>(_kind)].Delete(1, &_id);
    }
}

// Context numbers are not reused, so a name made in context 1 reads as empty in context 2, and the
// destructor leaves alone whatever has the same number there.
Object::operator bool() const {
    return _id != 0 && _context == ContextNumber();
}

} // namespace gm::gpu
