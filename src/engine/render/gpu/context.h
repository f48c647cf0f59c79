#pragma once

// Private to engine/render: the only way in to OpenGL.
#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

namespace gm::gpu {

constexpr GLuint kFrameUniformsBinding = 0;

// The window calls these around the life of its OpenGL context.
void OnContextCreated();
void OnContextEnding();
// Which context is alive, counting from 1; 0 when none is.
int ContextNumber();
void ForgetPrograms();
// Lets go of the programs that nothing has drawn with since the last call. Software OpenGL keeps each program's
// compiled variants, which over a session of many scenes come to tens of MiB; one that a later scene wants again is
// compiled again.
void ForgetProgramsUnusedThisRound();
// Counts the calls above, made at each change of scene and once more when the new scene has drawn its first frames, so
// that what only the scene before needed can be let go.
int Round();
size_t CompiledProgramCount();
// Lets go of the programs compiled since CompiledProgramCount gave `count`: a new program comes after all the others.
void ForgetProgramsSince(size_t count);
// Whether the processor does the drawing, for want of a graphics card.
bool IsSoftware();
// Software OpenGL sets triangles up on the calling thread and fills them on others, which start only when told to.
// Waits while more than a couple of such batches are still to be filled.
void StartFilling();
// How many triangles may still be sent before the batch is full; a draw call is cut there.
size_t TrianglesBeforeFilling();

// What has been drawn since the tally was last reset.
struct Tally {
    int DrawCalls = 0;
    int Triangles = 0;
};
Tally& DrawTally();
// Counts a draw call, and starts filling the batch that it has filled.
void CountDraw(size_t triangles);

// Puts the drawing state back as it was found, so that one picture can be drawn in the middle of another.
class StateGuard {
public:
    StateGuard();
    ~StateGuard();
    StateGuard(const StateGuard&) = delete;
    StateGuard& operator=(const StateGuard&) = delete;

private:
    static constexpr std::array<GLenum, 4> kSwitches{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST};

    GLint _framebuffer = 0;
    GLint _program = 0;
    std::array<GLint, 4> _viewport{};
    std::array<GLint, 4> _blend{};
    std::array<GLint, 4> _textures{};
    std::array<bool, kSwitches.size()> _switches{};
    Tally _tally;
};

} // namespace gm::gpu
