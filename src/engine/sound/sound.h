#pragma once

#include "engine/math/vec.h"
#include "engine/sound/sound_types.h"

#include <string_view>

namespace gm {

class Node;
class SoundBank;

// Sound by event path. An unknown path is silent and warned about once; the empty path is just silent.
// Lasting sounds are SoundEmitters.
namespace Sound {

inline constexpr std::string_view kBusMusic = "bus:/Music";
inline constexpr std::string_view kBusMusicOverlay = "bus:/Music_Overlay";
inline constexpr std::string_view kBusSfx = "bus:/SFX";
inline constexpr std::string_view kBusUi = "bus:/UI";

// The bank must outlive the engine.
void SetBank(const SoundBank& bank);
// Null, without a warning, when there is no such event.
const SoundEventDescription* FindEvent(std::string_view path);
// The invalid id when there is no such event or parameter.
SoundParameterId FindParameter(std::string_view path, std::string_view name);

// Interface sounds and jingles ignore the position.
void PlayOneShot(std::string_view path, Vec3 position = {});
// Follows the node, and rings on where it was if the node is destroyed.
void PlayOneShotAttached(std::string_view path, Node& node);

// 0 is silent, 1 full.
void SetBusVolume(std::string_view bus, float volume);
float BusVolume(std::string_view bus);
// Apart from the volume, which is kept.
void SetBusMuted(std::string_view bus, bool muted);
bool IsBusMuted(std::string_view bus);

// Scales every placed sound. It returns to 1 when a SoundListener is enabled.
void SetListenerWeight(float weight);
float ListenerWeight();

// These hold with or without a sound device.
bool IsPlaying(std::string_view path);
int TimesPlayed(std::string_view path);

} // namespace Sound
} // namespace gm
