#pragma once

#include "engine/sound/sound_bank.h"

#include <memory>

namespace gm {

// The sound device, or a stand-in that mixes into memory: its buffers and its voices. A voice is one source a layer.
class SoundOutput {
public:
    static constexpr int kCaptureRate = 48000;

    // Null when there is no device.
    static std::unique_ptr<SoundOutput> OpenDevice();
    static std::unique_ptr<SoundOutput> OpenCapture();
    ~SoundOutput();

    void RenderAhead(const SoundBank& bank);

    bool HasVoice(SoundHandle sound) const;
    // Makes a voice that starts at the end of the frame. False while its clips are still being rendered.
    bool Prepare(SoundHandle sound, const SoundEventDescription& event, bool loops, float offsetSeconds);
    void SetLayer(SoundHandle sound, size_t layer, float gain, float pitch, float pan);
    // Both give up the voice, if there is one.
    void Cut(SoundHandle sound);
    void LetRingOut(SoundHandle sound);

    void EndFrame();
    void SetSuspended(bool suspended);
    SoundSamples TakeCapture();

private:
    struct State;

    explicit SoundOutput(std::unique_ptr<State> state);
    void CollectFinishedClips();
    void KeepTune(const SoundEventDescription& tune);
    void Retire(SoundHandle sound, int frames);

    std::unique_ptr<State> _state;
};

} // namespace gm
