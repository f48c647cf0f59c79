/*
 * Each setting goes straight to OpenGL with no record kept, so it holds until another call changes
 * it.
 */
#include "engine/render/gpu/state.h"

#include <algorithm>

#include "engine/render/gpu/context.h"

namespace gm::gpu {
namespace {

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

} // namespace

void SetBlending(Blending blending) {
    Switch(GL_BLEND, blending != Blending::Off);
    const GLenum source = blending == Blending::Straight ? GL_SRC_ALPHA : GL_ONE;
    // Alpha has a source factor of one in both modes: 0.5 drawn over 0 leaves 0.5, where
    // GL_SRC_ALPHA would leave 0.25.
    glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetCulling(Culling culling) {
    Switch(GL_CULL_FACE, culling != Culling::Off);
    glCullFace(culling == Culling::Front ? GL_FRONT : GL_BACK);
}

void SetDepth(Depth depth) {
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    // Off leaves the mask open: with the test disabled draws write no depth, but glClear obeys the
    // mask.
    glDepthMask(depth != Depth::Test);
}

void SetScissor(int x, int y, int width, int height) {
    glEnable(GL_SCISSOR_TEST);
    // OpenGL refuses a negative size and would keep the old rectangle; zero lets no pixel through.
    glScissor(x, y, std::max(width, 0), std::max(height, 0));
}

void ClearScissor() {
    glDisable(GL_SCISSOR_TEST);
}

void DrawScreenTriangle() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(1);
}

} // namespace gm::gpu
