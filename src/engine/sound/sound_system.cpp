/*
 * Holds the playing sounds, steps them once a frame and passes them to the mixer when there is
 * one. Start looks the path up in the bank and appends an instance, Find gets it back by its
 * handle, and Update advances, mixes and then drops what has ended. Before SetBank, FindEvent
 * finds nothing and Start returns null.
 */
#include "engine/sound/sound_system.h"

namespace gm {

SoundSystem::SoundSystem(bool useDevice) {
    if (!useDevice)
        return;
    if (auto output = SoundOutput::OpenDevice())
        _mixer = std::make_unique<SoundMixer>(std::move(output));
    else
        Log::Info("There is no sound device: playing silently");
}

void SoundSystem::SetBank(const SoundBank& bank) {
    // Keeps only the address, so the bank must stay alive while sounds are started from it.
    _bank = &bank;
    if (_mixer)
        _mixer->output().RenderAhead(bank);
}

const SoundEventDescription* SoundSystem::FindEvent(std::string_view path) const {
    return _bank ? _bank->Find(path) : nullptr;
}

SoundInstance* SoundSystem::Start(std::string_view path) {
    const SoundEventDescription* event = FindEvent(path);
    if (!event) {
        // The set remembers what was warned about, so a path asked for every frame is logged once;
        // an empty path is silent.
        if (!path.empty() && _unknownPaths.emplace(path).second)
            Log::Warning("There is no sound \"{}\" in the bank", path);
        return nullptr;
    }
    ++_timesPlayed[event->Path];
    // A PitchSpread of 0.1 asks for a factor between 0.9 and 1.1.
    const float pitch = 1 + _detuning.Range(-event->PitchSpread, event->PitchSpread);
    return &_sounds.emplace_back(*event, SoundHandle{++_lastHandle}, pitch);
}

SoundInstance* SoundSystem::Find(SoundHandle handle) {
    // The binary search relies on Start appending rising handles and on erase_if keeping the
    // order.
    const auto found = std::ranges::lower_bound(_sounds, handle, {}, &SoundInstance::Handle);
    return found != _sounds.end() && found->Handle == handle && !found->IsStopping() ? &*found : nullptr;
}

bool SoundSystem::IsPlaying(std::string_view path) const {
    return std::ranges::any_of(
        _sounds, [&](const SoundInstance& sound) { return sound.Event->Path == path && !sound.IsStopping(); });
}

int SoundSystem::TimesPlayed(std::string_view path) const {
    const auto found = _timesPlayed.find(path);
    return found == _timesPlayed.end() ? 0 : found->second;
}

void SoundSystem::Update() {
    for (SoundInstance& sound : _sounds)
        sound.Advance();
    if (_mixer)
        _mixer->Mix(_sounds, Settings);
    // After the mix, so that a sound ending in this frame is still handed to the mixer.
    std::erase_if(_sounds, std::mem_fn(&SoundInstance::HasEnded));
}

void SoundSystem::SetSuspended(bool suspended) {
    if (_mixer)
        _mixer->output().SetSuspended(suspended);
}

void SoundSystem::BeginCapture() {
    _mixer.reset(); // there is one current context
    _mixer = std::make_unique<SoundMixer>(SoundOutput::OpenCapture());
}

SoundSamples SoundSystem::TakeCapture() {
    return _mixer ? _mixer->output().TakeCapture() : SoundSamples{};
}

} // namespace gm
