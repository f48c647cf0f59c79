#pragma once

#include "content/kit/sound/signal.h"
#include "engine/sound/sound_bank.h"

// The last step of every recipe: an exact length, an even loudness, and no clipping.
namespace gm::synth {

// Loudness in decibels below full scale. The mix is then set by each event's Gain alone.
inline constexpr double kEffectLoudness = -15;
inline constexpr double kMusicLoudness = -16;

// How much longer than its loop a looping recipe must be: the excess is blended into the start.
inline constexpr double kLoopOverlapSeconds = 0.08;

// The level of the loudest moment, weighted roughly as the ear weighs bass and treble.
double Loudness(const Signal& signal);
// The channels mixed down.
Signal ToSignal(const SoundSamples& samples);

SoundSamples MasterOneShot(Signal signal, double seconds);
SoundSamples MasterLoop(Signal signal, double seconds);
// For music, which is mixed a stretch at a time.
void AppendStereo(SoundSamples& samples, const Signal& left, const Signal& right);

} // namespace gm::synth
