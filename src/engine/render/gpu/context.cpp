#include "engine/render/gpu/context.h"

#include <cstring>
#include <deque>
#include <limits>

namespace gm::gpu {
namespace {

// Software OpenGL sorts the triangles sent before each flush into tiles on the calling thread, and holds that work,
// the shaded corners and every triangle's edges, until its threads have filled the tiles: some hundreds of bytes a
// triangle. Left alone, the drawing thread runs ahead of the filling and queues batch after batch, which held some 70
// MiB over a session on the map. So the triangles are flushed in batches of this many, however many draw calls they
// come in, and a flush waits until no more than two batches are left to fill. Cut only from draw calls larger than
// that, the batches let the others pile up in the one being set up, some 20 MiB of the planet's frame. Each flush
// costs the frame: batches of 6,000 held some MiB less on the map, and with one left to fill instead of two, 3,000
// held 5 MiB less again, but they made 4% and 15% fewer frames a second at the lowest setting.
constexpr size_t kTrianglesABatch = 12000;
constexpr size_t kMostBatchesQueued = 2;
size_t sentSinceFlush = 0; // triangles

int contextsMade = 0;
int aliveContext = 0;
bool software = false;

GLint Query(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// The fences set at the last flushes, oldest first.
std::deque<GLsync>& Queued() {
    static std::deque<GLsync> queued;
    return queued;
}

void ForgetQueued() {
    for (GLsync fence : Queued())
        glDeleteSync(fence);
    Queued().clear();
    sentSinceFlush = 0;
}

void WaitForOldest() {
    glClientWaitSync(Queued().front(), 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(Queued().front());
    Queued().pop_front();
}

} // namespace

void OnContextCreated() {
    aliveContext = ++contextsMade;
    software = std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe") != nullptr;
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void OnContextEnding() {
    ForgetPrograms();
    ForgetQueued();
    aliveContext = 0;
}

int ContextNumber() {
    return aliveContext;
}

bool IsSoftware() {
    return software;
}

void StartFilling() {
    if (!software)
        return;
    glFlush();
    Queued().push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    sentSinceFlush = 0;
    while (Queued().size() > kMostBatchesQueued)
        WaitForOldest();
}

size_t TrianglesBeforeFilling() {
    return software ? kTrianglesABatch - sentSinceFlush : std::numeric_limits<size_t>::max() / 3;
}

Tally& DrawTally() {
    static Tally tally;
    return tally;
}

void CountDraw(size_t triangles) {
    ++DrawTally().DrawCalls;
    DrawTally().Triangles += static_cast<int>(triangles);
    if (!software)
        return;
    sentSinceFlush += triangles;
    if (sentSinceFlush >= kTrianglesABatch)
        StartFilling();
}

StateGuard::StateGuard()
    : _framebuffer(Query(GL_DRAW_FRAMEBUFFER_BINDING)),
      _program(Query(GL_CURRENT_PROGRAM)),
      _blend{Query(GL_BLEND_SRC_RGB), Query(GL_BLEND_DST_RGB), Query(GL_BLEND_SRC_ALPHA), Query(GL_BLEND_DST_ALPHA)},
      _tally(DrawTally()) {
    glGetIntegerv(GL_VIEWPORT, _viewport.data());
    for (size_t unit = 0; unit < _textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        _textures[unit] = Query(GL_TEXTURE_BINDING_2D);
    }
    for (size_t i = 0; i < kSwitches.size(); ++i) {
        _switches[i] = glIsEnabled(kSwitches[i]);
    }
    glDisable(GL_SCISSOR_TEST);
}

StateGuard::~StateGuard() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glUseProgram(_program);
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    glBlendFuncSeparate(_blend[0], _blend[1], _blend[2], _blend[3]);
    for (size_t unit = 0; unit < _textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, glIsTexture(_textures[unit]) ? _textures[unit] : 0);
    }
    for (size_t i = 0; i < kSwitches.size(); ++i) {
        (_switches[i] ? glEnable : glDisable)(kSwitches[i]);
    }
    DrawTally() = _tally;
}

} // namespace gm::gpu
