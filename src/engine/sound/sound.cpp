/*
 * Free functions over the current SoundSystem. The one-shot calls hand no sound back to the
 * caller, so they switch looping off, while the bus calls go through BusAt to an entry in the
 * shared settings. An event path that starts nothing is passed over quietly, but an unknown bus
 * throws.
 */
#include "engine/sound/sound.h"

#include "engine/sound/sound_system.h"

namespace gm::Sound {
namespace {

MixSettings::Bus& BusAt(std::string_view path) {
    // The place in this list is the index into Buses: kBusSfx is third and gives Buses[2]. If the
    // two orders part, a volume lands on the wrong bus.
    constexpr std::array kPaths = {kBusMusic, kBusMusicOverlay, kBusSfx, kBusUi}; // in the order of SoundBus
    const auto found = std::ranges::find(kPaths, path);
    if (found == kPaths.end())
        throw std::invalid_argument(fmt::format("there is no bus \"{}\": use one of Sound::kBus...", path));
    return SoundSystem::Current().Settings.Buses[found - kPaths.begin()];
}

SoundInstance* StartOneShot(std::string_view path) {
    SoundInstance* sound = SoundSystem::Current().Start(path);
    if (sound)
        sound->Loops = false; // nobody could stop it
    return sound;
}

} // namespace

void SetBank(const SoundBank& bank) {
    SoundSystem::Current().SetBank(bank);
}

const SoundEventDescription* FindEvent(std::string_view path) {
    return SoundSystem::Current().FindEvent(path);
}

SoundParameterId FindParameter(std::string_view path, std::string_view name) {
    const SoundEventDescription* event = FindEvent(path);
    // An unknown event gives a default id, not an error.
    return event ? event->FindParameter(name) : SoundParameterId{};
}

void PlayOneShot(std::string_view path, Vec3 position) {
    if (SoundInstance* sound = StartOneShot(path))
        sound->Position = position;
}

void PlayOneShotAttached(std::string_view path, Node& node) {
    if (SoundInstance* sound = StartOneShot(path))
        sound->AttachTo(node);
}

void SetBusVolume(std::string_view bus, float volume) {
    // NaN counts as full volume; other values are held to the range, so 1.5 becomes 1 and -0.2
    // becomes 0.
    BusAt(bus).Volume = std::isnan(volume) ? 1 : Clamp01(volume);
}

float BusVolume(std::string_view bus) {
    return BusAt(bus).Volume;
}

void SetBusMuted(std::string_view bus, bool muted) {
    // Muting leaves Volume as it is, so unmuting brings back the level that was set.
    BusAt(bus).Muted = muted;
}

bool IsBusMuted(std::string_view bus) {
    return BusAt(bus).Muted;
}

void SetListenerWeight(float weight) {
    SoundSystem::Current().Settings.ListenerWeight = Clamp01(weight);
}

float ListenerWeight() {
    return SoundSystem::Current().Settings.ListenerWeight;
}

bool IsPlaying(std::string_view path) {
    return SoundSystem::Current().IsPlaying(path);
}

int TimesPlayed(std::string_view path) {
    return SoundSystem::Current().TimesPlayed(path);
}

} // namespace gm::Sound
