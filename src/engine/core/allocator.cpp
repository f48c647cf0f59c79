#include "engine/core/allocator.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace gm {

void KeepFreedMemory() {
#ifdef __GLIBC__
    // Left alone, glibc hands each large block back to the kernel as it is freed.
    constexpr int kKeptBytes = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
#endif
}

void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace gm
