/*
 * Gives the scene a framebuffer to be drawn into, with or without multisampling, and runs screen
 * effects over the result. _newest records whether the framebuffer, the canvas or one of two
 * spares has the latest picture; Bind and Picture bring it to where it is needed, and Apply passes
 * it between the spares. Begin must come first, as it sizes the storage and resets _newest.
 */
#include "engine/render/pipeline/scene_target.h"

#include "engine/render/gpu/context.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/state.h"
#include "engine/render/pipeline/material_binding.h"
#include "engine/render/screen_effect.h"

namespace gm {
namespace {

using Format = gpu::TextureObject::Format;

constexpr int kSamples = 4;

void SetCopyingState() {
    gpu::SetDepth(gpu::Depth::Off);
    gpu::SetCulling(gpu::Culling::Off);
    gpu::SetBlending(gpu::Blending::Off);
}

// Attaches to whichever framebuffer is bound, so Allocate binds its own first.
gpu::Object AttachSamples(GLenum attachment, GLenum format, int width, int height) {
    gpu::Object samples(gpu::Object::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, samples.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, samples.Id());
    return samples;
}

Vec2 TexelOf(const gpu::TextureObject& texture) {
    return {1.f / texture.Width(), 1.f / texture.Height()};
}

void EnsureSize(gpu::TextureObject& texture, const gpu::TextureObject& like, Format format) {
    // A texture of the right size keeps its contents; making it again loses them.
    if (!texture.Holds(like.Width(), like.Height()))
        texture = gpu::TextureObject(like.Width(), like.Height(), format);
}

} // namespace

void CopyPicture(const gpu::TextureObject& picture, Flip flip) {
    SetCopyingState();
    gpu::Program::Use("screen.vert", "copy.frag", flip == Flip::No ? "" : "FLIP").SetTexture("uPicture", 0, picture);
    gpu::DrawScreenTriangle();
}

void CopyPictureSmoothed(const gpu::TextureObject& picture) {
    SetCopyingState();
    gpu::Program& program = gpu::Program::Use("screen.vert", "smooth_edges.frag");
    program.SetTexture("uPicture", 0, picture);
    program.Set("uTexel", TexelOf(picture));
    gpu::DrawScreenTriangle();
}

void SceneTarget::Begin(int width, int height, bool antialiased) {
    // The exchange stands first so that it runs whatever the size, and Allocate then sees the new
    // _antialiased.
    if (std::exchange(_antialiased, antialiased) != antialiased || !_canvas.Holds(width, height))
        Allocate(width, height);
    _newest = Holder::Framebuffer;
}

void SceneTarget::Allocate(int width, int height) {
    _canvas = gpu::TextureObject(width, height, Format::Color);
    _framebuffer = gpu::Object(gpu::Object::Kind::Framebuffer);
    _colorSamples = {};
    _depthSamples = {};
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    if (_antialiased) {
        // The samples hold the depth: a depth picture is made again only for an effect that reads it.
        _depth = {};
        _colorSamples = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
        _depthSamples = AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height);
    } else {
        EnsureSize(_depth, _canvas, Format::Depth);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _canvas.Id(), 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
    }
}

void SceneTarget::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, _canvas.Width(), _canvas.Height());
    // The framebuffer lacks only what effects drew into a spare. A picture in the canvas needs no
    // copy: the canvas is either the colour attachment itself or was resolved from samples that
    // still hold the same picture.
    if (_newest == Holder::FirstSpare || _newest == Holder::SecondSpare)
        CopyPicture(PictureIn(_newest), Flip::No);
    _newest = Holder::Framebuffer;
}

void SceneTarget::Resolve(gpu::TextureObject& destination, unsigned what) {
    const int width = _canvas.Width(), height = _canvas.Height();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.FramebufferId());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
    // A multisampled source allows no scaling and a depth blit no filtering, hence the equal
    // rectangles and GL_NEAREST.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, what, GL_NEAREST);
}

gpu::TextureObject& SceneTarget::PictureIn(Holder holder) {
    if (holder == Holder::Canvas)
        return _canvas;
    // The comparison serves as index 0 or 1. Holder::Framebuffer would give the first spare, so
    // Picture switches to Canvas before it calls this.
    gpu::TextureObject& spare = _spares[holder == Holder::SecondSpare];
    EnsureSize(spare, _canvas, Format::Color);
    return spare;
}

gpu::TextureObject& SceneTarget::Picture() {
    if (_newest == Holder::Framebuffer) {
        // Without antialiasing the canvas is the colour attachment and already up to date.
        if (_antialiased)
            Resolve(_canvas, GL_COLOR_BUFFER_BIT);
        _newest = Holder::Canvas;
    }
    return PictureIn(_newest);
}

void SceneTarget::Apply(ScreenEffect& effect, Vec2 clipRange) {
    const Material* material = effect.Prepare();
    if (!material)
        return;
    // Done once before the passes, which draw into spares and leave the scene's depth alone.
    if (effect.ReadsDepth && _antialiased) {
        EnsureSize(_depth, _canvas, Format::Depth);
        Resolve(_depth, GL_DEPTH_BUFFER_BIT);
    }
    for (int pass = 0; pass < effect.PassCount(); ++pass) {
        const gpu::TextureObject& source = Picture();
        // A pass can't read the picture it draws into, so the spares take turns: three passes
        // starting from the canvas write the first, the second and the first again.
        _newest = _newest == Holder::FirstSpare ? Holder::SecondSpare : Holder::FirstSpare;
        PictureIn(_newest).DrawInto();
        SetCopyingState();

        const MaterialBinding binding(*material, "screen.vert", "");
        gpu::Program& program = binding.GetProgram();
        // Unit 0 belongs to the material's own texture.
        program.SetTexture("uPicture", 1, source);
        if (effect.ReadsDepth)
            program.SetTexture("uDepth", 2, _depth);
        program.Set("uTexel", TexelOf(source));
        program.Set("uColor", material->Color);
        program.Set("uPass", static_cast<float>(pass));
        program.Set("uClipRange", clipRange);
        gpu::DrawScreenTriangle();
    }
}

} // namespace gm
