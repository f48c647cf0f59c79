#pragma once

namespace gm::gpu {

// Software OpenGL compiles each shader variant with a compiler library whose code, once run, stays resident: 56 MiB,
// more than a scene's meshes. A scene compiles its programs in its first frames and seldom after. This hands the
// library's code pages back to the system, which keeps them in its file cache: the next compile reads them again from
// there, a minor fault a page, and meanwhile they are no part of the game's memory. Lets go of nothing with a
// graphics card, or where the system cannot be asked.
void LetGoOfCompilerCode();

} // namespace gm::gpu
