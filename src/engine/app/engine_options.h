#pragma once

#include "engine/core/date_time.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gm {

enum class Display {
    None,      // no window, no GL, no sound device
    Offscreen, // draws when asked to, into memory
    Window,
};

struct EngineOptions {
    Display Output = Display::None;
    std::string Title;
    int Width = 1280; // pixels
    int Height = 720;
    bool Fullscreen = false;
    // Shrinks the window, keeping its shape, until it fits the desktop's usable area with its frame: for the size
    // that nobody chose.
    bool FitsDesktop = false;

    // Where the player's files live. Empty keeps them in memory only.
    std::string DataFolder;

    uint64_t Seed = 1;
    // The time (UTC) at the first frame, which then advances with the frames. None reads the device's clock.
    std::optional<DateTime> WallClock;

    // Lets go of what a change of scene leaves unused (models' meshes among it) and hands the freed memory back to the
    // system, as a player's machine wants. A short run that only checks content may keep it all, and spares itself
    // building it again and the faults of taking the memory back at every load.
    bool SparesMemoryBetweenScenes = true;
};

} // namespace gm
