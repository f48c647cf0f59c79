#pragma once

#include <string>

namespace gm {

// Where this user's saves and settings belong: $XDG_DATA_HOME/grindmaw, or ~/.local/share/grindmaw.
std::string DefaultDataFolder();

// A new empty folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

} // namespace gm
