/*
 * Passes each music or sound setting on to two buses, so that the buses of a pair change together.
 */
#include "gameplay/audio/bus_volumes.h"

#include "engine/sound/sound.h"

namespace gm::BusVolumes {

void SetMusicVolume(float volume) {
    Sound::SetBusVolume(Sound::kBusMusic, volume);
    Sound::SetBusVolume(Sound::kBusMusicOverlay, volume);
}

void SetSoundVolume(float volume) {
    Sound::SetBusVolume(Sound::kBusSfx, volume);
    Sound::SetBusVolume(Sound::kBusUi, volume);
}

void SetMusicOn(bool on) {
    // The switch says on where the bus wants to know muted, hence the negation.
    Sound::SetBusMuted(Sound::kBusMusic, !on);
    Sound::SetBusMuted(Sound::kBusMusicOverlay, !on);
}

void SetSoundOn(bool on) {
    Sound::SetBusMuted(Sound::kBusSfx, !on);
    Sound::SetBusMuted(Sound::kBusUi, !on);
}

} // namespace gm::BusVolumes
