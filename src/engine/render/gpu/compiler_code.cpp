#include "engine/render/gpu/compiler_code.h"

#include "engine/render/gpu/context.h"

#ifdef __GLIBC__
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string_view>
#endif

namespace gm::gpu {
namespace {

#ifdef __GLIBC__
constexpr std::string_view kCompilerLibrary = "libLLVM";

// Only the code, which is never written: the library's read-only data holds tables fixed up while it was loaded, which
// would come back from the file as they were before. The loader's own list is asked, not the system's list of
// mappings, which takes a millisecond to read and could name a library that has since gone.
int DropCodeOf(dl_phdr_info* library, size_t, void*) {
    if (std::string_view(library->dlpi_name).find(kCompilerLibrary) == std::string_view::npos)
        return 0;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < library->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = library->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X) || (segment.p_flags & PF_W))
            continue;
        const uintptr_t start = (library->dlpi_addr + segment.p_vaddr) & ~(page - 1);
        const uintptr_t end = library->dlpi_addr + segment.p_vaddr + segment.p_memsz;
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
    return 0;
}
#endif

} // namespace

void LetGoOfCompilerCode() {
#ifdef __GLIBC__
    if (IsSoftware())
        dl_iterate_phdr(DropCodeOf, nullptr);
#endif
}

} // namespace gm::gpu
