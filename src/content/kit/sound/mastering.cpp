/*
 * Brings float signals to an even loudness and converts them to 16-bit samples. Effects enter
 * through MasterOneShot or MasterLoop, which fix the length and remove rumble before MasterEffect
 * sets the level, limits and quantizes. Music goes through AppendStereo, which bends peaks one
 * sample at a time and so needs no knowledge of neighbouring stretches. Both routes bring samples
 * under the ceiling before Quantized sees them.
 */
#include "content/kit/sound/mastering.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gm::synth {
namespace {

constexpr float kCeiling = 0.89f; // -1 dB: resampling overshoots a little
constexpr float kFullScale = std::numeric_limits<int16_t>::max();

// A signal at -21 dB that should reach -15 gets 10^(6/20), about 2. Loudness has a floor, so
// silence yields a finite gain and stays silent.
double GainToReach(double loudness, const Signal& signal) {
    return std::pow(10, (loudness - Loudness(signal)) / 20);
}

Signal WithoutRumble(Signal signal) {
    return Filtered(std::move(signal), FilterKind::HighPass, 30, 0.7);
}

// Dips the gain smoothly around each peak that would pass the ceiling.
void Limit(Signal& signal) {
    constexpr float kAttackStep = 1.f / (0.002f * kSampleRate);
    constexpr float kReleaseStep = 1.f / (0.04f * kSampleRate);
    std::vector<float> gains(signal.size());
    float gain = 1;
    for (int i = 0; i < signal.size(); ++i) {
        // The forward pass drops the gain at once at a peak, then lets it recover over at most
        // 0.04 seconds. A sample of 1.78 needs 0.89 / 1.78 = 0.5; one under the ceiling needs 1.
        gain = std::min(gain + kReleaseStep, kCeiling / std::max(std::abs(signal.Samples[i]), kCeiling));
        gains[i] = gain;
    }
    for (int i = signal.size() - 1; i >= 0; --i) {
        // The backward pass ramps down ahead of each dip, over at most 2 ms, so the gain never
        // jumps. It never exceeds gains[i], which keeps the peaks under the ceiling.
        gain = std::min(gain + kAttackStep, gains[i]);
        signal.Samples[i] *= gain;
    }
}

// Leaves all but the tallest peaks as they are, and bends those under the ceiling.
float RoundedOff(float sample) {
    constexpr float kKnee = 0.7f;
    const float excess = (std::abs(sample) - kKnee) / (kCeiling - kKnee);
    // Approaches the ceiling without reaching it, and meets the straight part at the same slope:
    // 1.0 becomes about 0.82.
    return excess <= 0 ? sample : std::copysign(kKnee + (kCeiling - kKnee) * excess / (1 + excess), sample);
}

// Has no clamp of its own: the sample must already lie within -1..1, or the cast overflows.
int16_t Quantized(float sample) {
    return static_cast<int16_t>(sample * kFullScale);
}

SoundSamples MasterEffect(Signal signal) {
    // Limiting takes loudness from a spiky sound; the second pass gives most of it back.
    for (int pass = 0; pass < 2; ++pass) {
        signal = signal * GainToReach(kEffectLoudness, signal);
        Limit(signal);
    }
    SoundSamples samples{kSampleRate, 1, std::vector<int16_t>(signal.size())};
    std::ranges::transform(signal.Samples, samples.Data.begin(), Quantized);
    return samples;
}

} // namespace

// Slides a window of a tenth of a second along the weighted signal, adding the energy that enters
// and subtracting what leaves. A weighted level of 0.1 throughout a window reads -20 dB. Shorter
// sounds are still divided by the whole window, so they measure quieter.
double Loudness(const Signal& signal) {
    constexpr int kWindow = kSampleRate / 10;
    constexpr double kPresenceBoost = 0.6;
    Signal weighted = Filtered(signal, FilterKind::HighPass, 90, 0.5);
    weighted.Add(Filtered(signal, FilterKind::BandPass, 3200, 0.7), 0, kPresenceBoost);

    double energy = 0;
    double loudest = 1e-12;
    for (int i = 0; i < weighted.size(); ++i) {
        const double entering = weighted.Samples[i];
        const double leaving = i >= kWindow ? weighted.Samples[i - kWindow] : 0;
        energy += entering * entering - leaving * leaving;
        loudest = std::max(loudest, energy);
    }
    return 10 * std::log10(loudest / kWindow);
}

Signal ToSignal(const SoundSamples& samples) {
    Signal signal;
    signal.Samples.resize(samples.Data.size() / samples.Channels);
    for (size_t i = 0; i < samples.Data.size(); ++i) {
        // Interleaved values fold into their frame: in stereo, values 2 and 3 are averaged into
        // frame 1.
        signal.Samples[i / samples.Channels] += samples.Data[i] / kFullScale / static_cast<float>(samples.Channels);
    }
    return signal;
}

SoundSamples MasterOneShot(Signal signal, double seconds) {
    signal.Samples.resize(SampleCount(seconds));
    // The fade follows the resize, so a recipe that was cut short still ends in silence rather
    // than a click.
    return MasterEffect(WithoutRumble(std::move(signal)).Fade(0.0005, seconds * 0.1));
}

SoundSamples MasterLoop(Signal signal, double seconds) {
    const int length = SampleCount(seconds);
    const int overlap = SampleCount(kLoopOverlapSeconds);
    signal.Samples.resize(length + overlap);
    signal = WithoutRumble(std::move(signal));
    for (int i = 0; i < overlap; ++i) {
        const float blend = static_cast<float>(i) / static_cast<float>(overlap);
        // At i = 0 the result is entirely the sample that followed the loop's last one, so the
        // jump back to the start is continuous. The original start then takes over across the
        // overlap.
        signal.Samples[i] = std::lerp(signal.Samples[length + i], signal.Samples[i], blend);
    }
    signal.Samples.resize(length);
    return MasterEffect(std::move(signal));
}

// Writes left and right alternately. `right` must be at least as long as `left`.
void AppendStereo(SoundSamples& samples, const Signal& left, const Signal& right) {
    for (int i = 0; i < left.size(); ++i) {
        samples.Data.push_back(Quantized(RoundedOff(left.Samples[i])));
        samples.Data.push_back(Quantized(RoundedOff(right.Samples[i])));
    }
}

} // namespace gm::synth
