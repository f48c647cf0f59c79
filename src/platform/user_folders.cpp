/*
 * Picks the user's data folder from the environment, and makes temporary folders that live as long
 * as their object.
 */
#include "platform/user_folders.h"

#include "engine/core/log.h"

#include <cstdlib>
#include <filesystem>

namespace gm {

std::string DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as the XDG standard asks, and HOME decides.
    if (data && data[0] == '/')
        return std::string(data) + "/grindmaw";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0')
        return std::string(home) + "/.local/share/grindmaw";
    throw StartupError("HOME is not set: name a folder for the save with --data-dir");
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "grindmaw-XXXXXX") {
    // mkdtemp writes the name it chose over the six X's, so they must stay last in _path.
    if (!mkdtemp(_path.data()))
        throw StartupError(fmt::format("cannot create {}: point TMPDIR at a writable folder", _path));
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace gm
