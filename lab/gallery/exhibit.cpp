#include "lab/gallery/exhibit.h"

#include <filesystem>

namespace gm::lab {

std::string Studio::FileFor(std::string_view name) {
    const std::filesystem::path path = std::filesystem::path(_folder) / name;
    std::filesystem::create_directories(path.parent_path());
    ++_filesWritten;
    return path;
}

} // namespace gm::lab
