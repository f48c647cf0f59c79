/*
 * Allocates a texture's storage once, at a fixed size and format, then fills it from images or by
 * drawing into it. Uploads go through the editing unit and rebuild the smaller levels if there are
 * any. Drawing and reading back share one framebuffer, made when first asked for, and both leave
 * it bound. Drawing into the texture does not rebuild its smaller levels.
 */
#include "engine/render/gpu/texture_object.h"

#include <algorithm>
#include <bit>

#include "engine/render/gpu/context.h"

namespace gm::gpu {
namespace {

// Textures are edited on a unit that no shader samples, so that an upload never disturbs a draw being set up.
constexpr GLenum kEditingUnit = GL_TEXTURE7;

// In the order of TextureObject::Format.
constexpr GLenum kStorageFormats[] = {GL_RGBA8, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT16};

// Leaves the editing unit active, so code that binds a texture for a draw has to select its own
// unit first.
void BindForEditing(GLuint texture) {
    glActiveTexture(kEditingUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

} // namespace

TextureObject::TextureObject(int width, int height, Format format, TextureSettings settings)
    : _object(Object::Kind::Texture), _width(width), _height(height), _format(format), _mipmaps(settings.Mipmaps) {
    BindForEditing(Id());
    // The full chain down to one pixel: for 256 by 100, bit_width(256) gives 9 levels, 256 to 1.
    const int levels = _mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, kStorageFormats[static_cast<int>(format)], width, height);

    const GLint filter = settings.Smooth && format != Format::Depth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = settings.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // With mipmaps, shrinking is smooth within a level even if Smooth is off; that setting then
    // governs magnification alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (format == Format::Shadow) {
        // Sampling now yields the result of a comparison with a reference depth, not the depth
        // itself, so the shader needs a shadow sampler.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

void TextureObject::UploadRows(const Image& image, int top, int bottom) {
    BindForEditing(Id());
    // The rows from top up to but not including bottom are read as one run, so the image must be
    // as wide as the texture.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, _width, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE, &image.At(0, top));
    if (_mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void TextureObject::UploadPatch(const Image& patch, int x, int y) {
    BindForEditing(Id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.Width, patch.Height, GL_RGBA, GL_UNSIGNED_BYTE, patch.Pixels.data());
    if (_mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

unsigned TextureObject::FramebufferId() {
    // The framebuffer is bound here only when it is made, so callers bind the returned id
    // themselves.
    if (!_framebuffer) {
        _framebuffer = Object(Object::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
        const GLenum attachment = _format == Format::Color ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT;
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, Id(), 0);
    }
    return _framebuffer.Id();
}

void TextureObject::DrawInto() {
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferId());
    glViewport(0, 0, _width, _height);
}

Image TextureObject::Read() {
    Image image(_width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferId());
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    return image;
}

} // namespace gm::gpu
