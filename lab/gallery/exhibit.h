#pragma once

#include "engine/render/image.h"
#include "lab/driver/session.h"
#include "lab/registry.h"

namespace gm::lab {

// A fresh session that can draw, with the game installed, and the folder that its pictures go to.
class Studio : public Session {
public:
    Studio(EngineOptions options, std::string folder) : Session(std::move(options)), _folder(std::move(folder)) {}

    // The path for a file that the exhibit is about to write, such as "sounds/bite.wav". Its folder then exists.
    std::string FileFor(std::string_view name);
    // These take a name without ".png", such as "panels/settings".
    void Save(std::string_view name, const Image& picture);
    void Shot(std::string_view name); // of the screen as it is now
    // Runs on while a panel settles, shoots it, and logs each text that is clipped or overlaps as an error.
    void Photograph(std::string_view name, float seconds = 1.2f);
    // Runs on, and lays half-size shots, `framesApart` from each other, in rows on one sheet.
    void Strip(std::string_view name, int count, int framesApart, int columns = 3);
    int FilesWritten() const { return _filesWritten; }

private:
    std::string _folder;
    int _filesWritten = 0;
};

// The player's language, which the gallery may be told; English unless it is.
std::string PlayersLanguage();

// A plain sky-and-grass screen to show panels over, as a stand-in for the scene that calls them.
Node& PanelBackdrop();

// Sets something up and photographs it:
//
//     const Registered<Exhibit> kCast("models/cast", {ShowCast});
struct Exhibit {
    void (*Show)(Studio& studio);
    int Width = 1280; // pixels
    int Height = 720;
};

} // namespace gm::lab
