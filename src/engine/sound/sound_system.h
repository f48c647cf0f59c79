#pragma once

#include "engine/core/global.h"
#include "engine/math/random.h"
#include "engine/sound/sound_mixer.h"

#include <set>

namespace gm {

// Keeps every playing sound. With no output that is all it does: nothing is rendered or mixed. The game uses the
// Sound functions and the components; this is for the engine, the lab and tests.
class SoundSystem : public Service<SoundSystem> {
public:
    // Finding no device is no error.
    explicit SoundSystem(bool useDevice);

    MixSettings Settings;

    void SetBank(const SoundBank& bank);
    const SoundEventDescription* FindEvent(std::string_view path) const;

    // Both pointers last until the next Start or Update. Null for an unknown path, or a sound that has been stopped.
    SoundInstance* Start(std::string_view path);
    SoundInstance* Find(SoundHandle handle);

    bool IsPlaying(std::string_view path) const;
    int TimesPlayed(std::string_view path) const;

    // Once a frame, after everything has moved.
    void Update();
    // Holds the device while the window is minimised.
    void SetSuspended(bool suspended);

    // From now on each frame is mixed into memory, not to a device. Clips are then waited for, so the result repeats.
    void BeginCapture();
    // The stereo mix since the last call.
    SoundSamples TakeCapture();

private:
    const SoundBank* _bank = nullptr;
    std::vector<SoundInstance> _sounds; // in the order of their handles
    uint64_t _lastHandle = 0;
    RandomStream _detuning;
    std::map<std::string_view, int> _timesPlayed;
    std::set<std::string, std::less<>> _unknownPaths;
    std::unique_ptr<SoundMixer> _mixer;
};

} // namespace gm
