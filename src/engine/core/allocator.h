#pragma once

// How the process's allocator keeps and gives back freed memory.
namespace gm {

// Software OpenGL frees and allocates large blocks every frame; kept, they are not asked of the system each time.
void KeepFreedMemory();
// Hands the system back the freed pages that the allocator holds. A scene left behind frees tens of MiB in small
// blocks scattered among what stays, which the allocator would otherwise keep beside the next scene.
void GiveBackFreedMemory();

} // namespace gm
