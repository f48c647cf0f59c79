#pragma once

#include "engine/scene/component.h"
#include "gameplay/audio/resource_audio/audio.h"

namespace gm {

class ImmediateGui;

// A developer's panel for trying the AudioManager. It offers Audio's operations too, but its PlayAsync does overlap.
class AudioManagerExample : public Component, public Audio {
public:
    std::vector<std::string> fileNames;
    std::string id; // the sound that the first button would stop

    static Id PlayAsync(std::string_view fileName, std::optional<float> volume = {}, bool loop = false);
    static Id PlayAsyncRandom(Names names);

    void DrawPanel(ImmediateGui& gui);

private:
    void OnStart() override;
    void DrawSoundButtons(ImmediateGui& gui, const std::string& drawnName);
    static void DrawMusicButtons(ImmediateGui& gui, const std::string& drawnName);
};

} // namespace gm
