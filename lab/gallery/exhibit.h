#pragma once

#include "lab/driver/session.h"
#include "lab/registry.h"

namespace gm::lab {

// A fresh session that can draw, with the game installed, and the folder that its pictures go to.
class Studio : public Session {
public:
    Studio(EngineOptions options, std::string folder) : Session(std::move(options)), _folder(std::move(folder)) {}

    // The path for a file that the exhibit is about to write, such as "sounds/bite.wav". Its folder then exists.
    std::string FileFor(std::string_view name);
    int FilesWritten() const { return _filesWritten; }

private:
    std::string _folder;
    int _filesWritten = 0;
};

// Sets something up and photographs it:
//
//     const Registered<Exhibit> kCast("models/cast", {ShowCast});
struct Exhibit {
    void (*Show)(Studio& studio);
    int Width = 1280; // pixels
    int Height = 720;
};

} // namespace gm::lab
