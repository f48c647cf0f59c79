#pragma once

namespace gm::gpu {

enum class Blending { Off, Premultiplied, Straight };
enum class Culling { Off, Back, Front };
enum class Depth { Off, Test, TestAndWrite };

void SetBlending(Blending blending);
void SetCulling(Culling culling);
void SetDepth(Depth depth);
// In pixels from the bottom left.
void SetScissor(int x, int y, int width, int height);
void ClearScissor();

// Covers the target with one triangle. For programs whose vertex shader is screen.vert.
void DrawScreenTriangle();

} // namespace gm::gpu
