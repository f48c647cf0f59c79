/*
 * Draws a debug panel of buttons that start, stop and pause sounds and music picked at random from
 * the list of clips. OnStart collects the names once, and each OnGui call draws one of them and
 * hands it to both groups of buttons. `id` links one call to the next: while it holds a name, the
 * first button stops that sound instead of starting another.
 */
#include "gameplay/audio/resource_audio/audio_manager_example.h"

#include "gameplay/audio/resource_audio/audio_manager.h"
#include "gameplay/audio/resource_audio/audio_serialization.h"

namespace gm {
namespace {

// All buttons share one size, so callers space them by hand: a button at x 10 ends at 160, and the
// next column starts at 180.
GuiRect ButtonAt(float x, float y) {
    return {x, y, 150, 75};
}

} // namespace

Audio::Id AudioManagerExample::PlayAsync(std::string_view fileName, std::optional<float> volume, bool loop) {
    return Play(fileName, volume, loop, true);
}

Audio::Id AudioManagerExample::PlayAsyncRandom(Names names) {
    // The check comes first so that Draw never gets an empty list from here.
    return names.empty() ? std::nullopt : PlayAsync(Draw(names));
}

void AudioManagerExample::OnStart() {
    ZPRN::AudioManager::instance().SetMusicVolume(1);
    ZPRN::AudioManager::instance().SetSoundVolume(1);
    for (const ZPRN::AudioFile& file : ZPRN::AudioSerialization::Load().files)
        fileNames.push_back(file.fileName);
}

void AudioManagerExample::OnGui(Gui& gui) {
    // Returning here also keeps Draw from being called with no names.
    if (fileNames.empty()) {
        gui.Label({10, 10, 250, 250},
                  R"(No audio files found. Please add some "*.wav" or "*.mp3" files to the project.)");
        return;
    }
    const std::string& drawnName = Draw(fileNames);
    DrawSoundButtons(gui, drawnName);
    DrawMusicButtons(gui, drawnName);
}

void AudioManagerExample::DrawSoundButtons(Gui& gui, const std::string& drawnName) {
    if (gui.Button(ButtonAt(10, 10), id.empty() ? "Play random sound" : "Stop " + id)) {
        if (id.empty())
            id = Play(drawnName).value_or("");
        else
            Stop(std::exchange(id, {}));
    }
    if (gui.Button(ButtonAt(180, 10), "PlayAsync random sound"))
        PlayAsync(drawnName);
    if (gui.Button(ButtonAt(10, 100), "Stop all sounds")) {
        Stop();
        id.clear();
    }
    if (gui.Button(ButtonAt(10, 200), paused() ? "Resume all sounds" : "Pause all sounds"))
        paused() ? Resume() : Pause();
}

void AudioManagerExample::DrawMusicButtons(Gui& gui, const std::string& drawnName) {
    if (gui.Button(ButtonAt(350, 10), "PlayBackgroundMusic"))
        PlayBackgroundMusic(drawnName);
    if (gui.Button(ButtonAt(350, 100), "StopBackgroundMusic"))
        StopBackgroundMusic();
    if (gui.Button(ButtonAt(350, 200), pausedBackground() ? "ResumeBackground" : "PauseBackgoundMusic"))
        pausedBackground() ? ResumeBackgroundMusic() : PauseBackgroundMusic();
}

} // namespace gm
