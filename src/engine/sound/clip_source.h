#pragma once

#include "engine/scene/component.h"
#include "engine/sound/sound_types.h"

#include <string_view>

namespace gm {

// Plays a plain clip of the bank, outside the buses and without a position.
class ClipSource : public PassiveComponent {
public:
    // Stops what was playing. False, leaving no clip, when the bank has nothing at that path.
    bool LoadClip(std::string_view path);
    bool HasClip() const { return _clip != nullptr; }
    // The clip's path without its folder; empty with no clip.
    std::string_view ClipName() const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loops = false; // read when the clip starts

    // Goes on from a pause; otherwise starts from the beginning.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const;

private:
    void OnDisable() override { Stop(); }

    const SoundEventDescription* _clip = nullptr;
    SoundHandle _sound = SoundHandle::None;
    float _volume = 1;
};

} // namespace gm
