// The second half of a ViewRenderer's work: the passes.

#include "engine/render/gpu/context.h"
#include "engine/render/gpu/state.h"
#include "engine/render/pipeline/material_binding.h"
#include "engine/render/pipeline/view_renderer.h"

namespace gm {
namespace {

// Producing a lazy texture may draw a picture of its own, which must not happen in the middle of a pass.
void PrepareTextures(std::span<const Batch> batches) {
    // OnGpu is called here for its side effect alone, so that the draws later find the texture
    // ready.
    for (const Batch& batch : batches) {
        if (const TexturePtr& texture = batch.State.Surface->Texture)
            texture->OnGpu();
    }
}

// Blended surfaces never write depth, so one cannot hide another that is drawn after it; a
// material may also turn their test off. Other kinds test and write whatever DepthTest says.
gpu::Depth DepthOf(const DrawState& state) {
    if (state.Type != DrawState::Kind::Blended)
        return gpu::Depth::TestAndWrite;
    return state.Surface->DepthTest ? gpu::Depth::Test : gpu::Depth::Off;
}

} // namespace

// Belongs before the passes, since the shadow map and lazy textures may draw into targets of their
// own. DrawOpaque binds its target again afterwards.
void ViewRenderer::Finish() {
    if (_hasShadows)
        _shadows.Draw();
    // The batches read below are those this leaves behind, so the textures can't be prepared any
    // earlier.
    _batcher.Finish();
    PrepareTextures(_batcher.OpaqueBatches());
    PrepareTextures(_batcher.BlendedBatches());
}

void ViewRenderer::DrawOpaque(SceneTarget& target) {
    // DrawBlended doesn't upload, so it relies on this having run first for the same shot.
    UploadUniforms();
    target.Bind();
    Clear();
    Draw(_batcher.OpaqueBatches());
    // Coming after the surfaces, the sky is depth tested against them and is shaded just where
    // nothing covers it.
    if (ShowsSky())
        DrawSky();
}

void ViewRenderer::DrawBlended(SceneTarget& target) {
    if (_batcher.BlendedBatches().empty())
        return;
    target.Bind();
    Draw(_batcher.BlendedBatches());
}

void ViewRenderer::UploadUniforms() {
    if (!_uniformBuffer)
        _uniformBuffer = gpu::Object(gpu::Object::Kind::Buffer);
    // This also binds the buffer to the plain GL_UNIFORM_BUFFER target, which the next call writes
    // to.
    glBindBufferBase(GL_UNIFORM_BUFFER, gpu::kFrameUniformsBinding, _uniformBuffer.Id());
    // Giving the buffer a new store for each shot spares draws still under way from having their
    // data overwritten.
    glBufferData(GL_UNIFORM_BUFFER, sizeof _uniforms, &_uniforms, GL_STREAM_DRAW);
}

// Below the horizon a day sky is one colour, which clearing draws for nothing.
bool ViewRenderer::ShowsSky() const {
    const View& view = _shot.Lens;
    // The height of the view ray through the picture's highest corner. With a half height of 0.5
    // and no roll, a level camera gets 0 + 0.5 and shows sky; one pitched 45 degrees down gets
    // -0.71 + 0.35, so the clear colour is enough.
    const float highest =
        view.Forward().y + view.HalfHeightAt(1) * (std::abs(view.Up().y) + view.Aspect * std::abs(view.Right().y));
    return _shot.Clear == CameraClear::Sky && (_shot.Air->Sky.Style != Sky::Kind::Day || highest > 0);
}

void ViewRenderer::Clear() const {
    const Color color = _shot.Clear == CameraClear::Sky ? _shot.Air->Sky.Low : _shot.Background;
    // Colours are stored multiplied by their alpha, to agree with the premultiplied blending in
    // Draw: a red of 1 at alpha 0.5 is cleared to 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // glClear obeys the depth write mask, which an earlier blended pass may have left off.
    gpu::SetDepth(gpu::Depth::TestAndWrite);
    glClear(GL_DEPTH_BUFFER_BIT | (_shot.Clear == CameraClear::Depth ? 0 : GL_COLOR_BUFFER_BIT));
}

void ViewRenderer::DrawSky() const {
    const Sky& sky = _shot.Air->Sky;
    gpu::SetDepth(gpu::Depth::Test);
    gpu::SetCulling(gpu::Culling::Off);
    gpu::SetBlending(gpu::Blending::Off);
    auto& program = gpu::Program::Use("screen.vert", sky.Style == Sky::Kind::Day ? "sky_day.frag" : "sky_space.frag");
    program.Set("uHigh", sky.High);
    program.Set("uLow", sky.Low);
    program.Set("uDetail", sky.Detail);
    gpu::DrawScreenTriangle();
}

void ViewRenderer::Draw(std::span<const Batch> batches) {
    for (const Batch& batch : batches) {
        // Blending asks for Opaque while DepthOf asks for Blended, so a kind that is neither is
        // blended and still writes depth.
        const bool opaque = batch.State.Type == DrawState::Kind::Opaque;
        gpu::SetBlending(opaque ? gpu::Blending::Off : gpu::Blending::Premultiplied);
        gpu::SetDepth(DepthOf(batch.State));
        if (batch.IsOutline)
            DrawOutlines(batch);
        else
            DrawSurfaces(batch);
    }
}

void ViewRenderer::DrawSurfaces(const Batch& batch) {
    const DrawState& state = batch.State;
    const Material& material = *state.Surface;
    const bool lit = material.Shader == shaders::kToon;
    const bool shadowed = lit && _hasShadows && state.ReceiveShadows;
    // Each name ends in a space so that they can be joined, and the fixed order gives equal
    // features an equal string, such as "TEXTURED FOG ".
    const std::pair<const char*, bool> features[] = {
        {"BLENDED ", state.Type != DrawState::Kind::Opaque},
        {"TEXTURED ", material.Texture != nullptr},
        {"FOG ", material.Fog && _shot.Air->Fog.Density > 0},
        {"MATTE ", lit && state.Matte},
        {"POOL ", lit && _uniforms.HasPool()},
        {"SPOTS ", lit && _uniforms.HasSpots()},
        {"SHADOWS ", shadowed},
        {"SEE_THROUGH ", lit && state.SeeThrough},
    };
    _defines.clear();
    for (const auto& [define, wanted] : features)
        _defines += wanted ? define : "";

    // The binding picks the program, so the shadow map can be set on it only after this.
    const MaterialBinding binding(material, "surface.vert", _defines);
    if (shadowed)
        binding.GetProgram().SetTexture("uShadowMap", 1, _shadows.Depths());
    gpu::SetCulling(gpu::Culling::Off); // the batcher has done it
    _batcher.Draw(batch);
}

void ViewRenderer::DrawOutlines(const Batch& batch) {
    // See-through surfaces are always blended, and their outlines are batched apart from the others'.
    const bool opaque = batch.State.Type == DrawState::Kind::Opaque;
    const bool seeThrough = batch.State.SeeThrough && _uniforms.HasSeeThrough();
    gpu::Program::Use("outline.vert", "outline.frag", opaque ? "" : (seeThrough ? "BLENDED SEE_THROUGH" : "BLENDED"));
    // Dropping the front faces leaves the far side of the shape, so the outline doesn't cover the
    // surface it belongs to.
    gpu::SetCulling(gpu::Culling::Front);
    _batcher.Draw(batch);
}

} // namespace gm
