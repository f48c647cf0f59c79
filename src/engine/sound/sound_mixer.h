#pragma once

#include "engine/sound/sound_instance.h"
#include "engine/sound/sound_output.h"

#include <array>
#include <span>

namespace gm {

class SoundListener;

struct MixSettings {
    struct Bus {
        float Volume = 1;
        bool Muted = false;
    };

    std::array<Bus, static_cast<size_t>(SoundBus::None) + 1> Buses;
    std::vector<SoundListener*> Listeners; // the enabled ones; the last hears
    float ListenerWeight = 1;
};

// Decides each frame which sounds are heard, how loud and from where. Voices go to the loudest and newest. A loop that
// loses its voice gets it back when there is room; a one-shot does not.
class SoundMixer {
public:
    static constexpr int kMaxVoices = 24;

    explicit SoundMixer(std::unique_ptr<SoundOutput> output) : _output(std::move(output)) {}

    SoundOutput& output() { return *_output; }
    void Mix(std::span<const SoundInstance> sounds, const MixSettings& settings);

private:
    // How a sound would be heard.
    struct Claim {
        const SoundInstance* Sound;
        float Gain;
        float Pan = 0; // -1 is left
        float Urgency = 0;
    };

    Claim Weigh(const SoundInstance& sound, const MixSettings& settings) const;
    void DuckMusic(std::span<const SoundInstance> sounds);
    bool HasRoomFor(const SoundEventDescription& event) const;
    bool MayStart(const SoundInstance& sound) const;
    void Voice(const Claim& claim);

    std::unique_ptr<SoundOutput> _output;
    std::vector<Claim> _claims;
    std::vector<const SoundInstance*> _voiced;
    float _musicDuck = 1;
};

} // namespace gm
