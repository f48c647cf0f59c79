#include "engine/render/gpu/compiler_code.h"

#include "engine/render/gpu/context.h"

#ifdef __linux__
#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#endif

namespace gm::gpu {
namespace {

#ifdef __linux__
constexpr std::string_view kCompilerLibrary = "libLLVM";

// Only the code, which is never written: the library's read-only data holds tables fixed up while it was loaded, which
// would come back from the file as they were before.
bool IsCompilerCode(std::string_view permissions, std::string_view path) {
    return permissions.size() >= 3 && permissions[1] != 'w' && permissions[2] == 'x' &&
           path.find(kCompilerLibrary) != path.npos;
}

void DropCompilerPages() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        if (!IsCompilerCode(permissions, path))
            continue;
        const size_t dash = range.find('-');
        const uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
}
#endif

} // namespace

void LetGoOfCompilerCode() {
#ifdef __linux__
    if (IsSoftware())
        DropCompilerPages();
#endif
}

} // namespace gm::gpu
