/*
 * Renders each layer of each game sound event and writes it to its own WAV file, named after the
 * event's path.
 */
#include "content/sounds/game_sounds.h"
#include "engine/sound/wav.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

// "event:/UI/click" becomes "sounds/UI/click.wav"; a second layer, "sounds/UI/click.2.wav".
std::string FileName(std::string_view path, size_t layer) {
    constexpr std::string_view kScheme = "event:/";
    // A path without the scheme is kept whole.
    if (path.starts_with(kScheme))
        path.remove_prefix(kScheme.size());
    // Layers are indexed from 0 but named from 1, so index 1 gives ".2".
    return layer == 0 ? fmt::format("sounds/{}.wav", path) : fmt::format("sounds/{}.{}.wav", path, layer + 1);
}

void WriteEverySound(Studio& studio) {
    for (const SoundEventDescription& event : GameSounds().events()) {
        for (size_t layer = 0; layer < event.Layers.size(); ++layer)
            WriteWav(studio.FileFor(FileName(event.Path, layer)), event.Layers[layer].Render());
    }
}

const Registered<Exhibit> kSounds("sounds/all", {WriteEverySound});

} // namespace
} // namespace gm::lab
