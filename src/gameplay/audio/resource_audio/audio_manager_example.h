#pragma once

#include "engine/render/debug_gui.h"
#include "gameplay/audio/resource_audio/audio.h"

namespace gm {

// A developer's panel for trying the AudioManager. It offers Audio's operations too, but its PlayAsync does overlap.
class AudioManagerExample : public GuiComponent, public Audio {
public:
    std::vector<std::string> fileNames;
    std::string id; // the sound that the first button would stop

    static Id PlayAsync(std::string_view fileName, std::optional<float> volume = {}, bool loop = false);
    static Id PlayAsyncRandom(Names names);

private:
    void OnStart() override;
    void OnGui(Gui& gui) override;
    void DrawSoundButtons(Gui& gui, const std::string& drawnName);
    static void DrawMusicButtons(Gui& gui, const std::string& drawnName);
};

} // namespace gm
