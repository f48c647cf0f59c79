/*
 * Turns asset names into paths, and reads or lists the files behind them. Single files are found
 * through PathOf, which prefers the overlay folder, if one is set, to the assets folder. List
 * instead merges the two.
 */
#include "engine/core/assets.h"

#include "engine/core/global.h"
#include "engine/core/log.h"

#include <SDL_filesystem.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace gm::Assets {
namespace {

namespace fs = std::filesystem;

Global<std::string> g_overlay;

fs::path ExecutableFolder() {
    char* base = SDL_GetBasePath();
    const fs::path folder = base ? base : ".";
    // SDL hands over ownership of the string, which the path has copied by now.
    SDL_free(base);
    return folder;
}

std::string FindFolder() {
    const fs::path start = ExecutableFolder();
    // Stops at the root, whose parent is itself and would loop forever. From "/opt/game/bin/" the
    // first step only drops the last slash.
    for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets"))
            return folder / "assets";
    }
    throw StartupError(
        fmt::format("no \"assets\" folder in or above {}: put the game's assets beside the program", start.string()));
}

} // namespace

const std::string& Folder() {
    // Searched for once. If the search throws, the next call tries again.
    static const std::string folder = FindFolder();
    return folder;
}

void Overlay(std::string folder) {
    g_overlay = std::move(folder);
}

std::string PathOf(std::string_view name) {
    if (!g_overlay->empty() && fs::is_regular_file(fs::path(*g_overlay) / name))
        return fs::path(*g_overlay) / name;
    return fs::path(Folder()) / name;
}

bool Exists(std::string_view name) {
    return fs::is_regular_file(PathOf(name));
}

std::string ReadText(std::string_view name) {
    std::ifstream file(PathOf(name), std::ios::binary);
    // Opening a folder as a stream can succeed, so Exists also demands a regular file.
    if (!file || !Exists(name))
        throw StartupError(fmt::format("cannot read {}: restore it from a fresh copy of the game", PathOf(name)));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder) {
    // A set sorts the names, and lists a file found under both roots once.
    std::set<std::string> names;
    for (const std::string& root : {Folder(), *g_overlay}) {
        if (root.empty())
            continue;
        // With an error code, a folder that one root lacks gives an empty range and no exception.
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, missing)) {
            if (entry.is_regular_file())
                names.insert(fs::path(folder) / entry.path().filename());
        }
    }
    return {names.begin(), names.end()};
}

} // namespace gm::Assets
