#pragma once

namespace gm {

// The settings' two sliders and two switches, each of which governs a pair of buses.
namespace BusVolumes {

void SetMusicVolume(float volume);
void SetSoundVolume(float volume);
// A switch that is off mutes its buses; their volume is kept.
void SetMusicOn(bool on);
void SetSoundOn(bool on);

} // namespace BusVolumes
} // namespace gm
