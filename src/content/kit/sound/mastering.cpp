#include "content/kit/sound/mastering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace gm::synth {
namespace {

constexpr float kCeiling = 0.89f; // -1 dB: resampling overshoots a little
constexpr float kFullScale = std::numeric_limits<int16_t>::max();

double GainToReach(double loudness, const Signal& signal) {
    return std::pow(10, (loudness - Loudness(signal)) / 20);
}

Signal WithoutRumble(Signal signal) {
    return Filtered(std::move(signal), FilterKind::HighPass, 30, 0.7);
}

// Dips the gain smoothly around each peak that would pass the ceiling.
void Limit(std::span<Signal> channels) {
    constexpr float kAttackStep = 1.f / (0.002f * kSampleRate);
    constexpr float kReleaseStep = 1.f / (0.04f * kSampleRate);
    const int count = channels[0].size();
    std::vector<float> gains(count, 1);
    for (const Signal& channel : channels) {
        for (int i = 0; i < count; ++i) {
            gains[i] = std::min(gains[i], kCeiling / std::max(std::abs(channel.Samples[i]), kCeiling));
        }
    }
    for (int i = 1; i < count; ++i) {
        gains[i] = std::min(gains[i], gains[i - 1] + kReleaseStep);
    }
    for (int i = count - 2; i >= 0; --i) {
        gains[i] = std::min(gains[i], gains[i + 1] + kAttackStep);
    }
    for (Signal& channel : channels) {
        std::ranges::transform(channel.Samples, gains, channel.Samples.begin(), std::multiplies{});
    }
}

SoundSamples Quantize(std::span<const Signal> channels) {
    SoundSamples samples{kSampleRate, static_cast<int>(channels.size()), {}};
    samples.Data.reserve(channels.size() * channels[0].Samples.size());
    for (int i = 0; i < channels[0].size(); ++i) {
        for (const Signal& channel : channels) {
            samples.Data.push_back(static_cast<int16_t>(channel.Samples[i] * kFullScale));
        }
    }
    return samples;
}

SoundSamples MasterEffect(Signal signal) {
    // Limiting takes loudness from a spiky sound; the second pass gives most of it back.
    for (int pass = 0; pass < 2; ++pass) {
        signal = signal * GainToReach(kEffectLoudness, signal);
        Limit({&signal, 1});
    }
    return Quantize({&signal, 1});
}

} // namespace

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
        signal.Samples[i / samples.Channels] += samples.Data[i] / kFullScale / static_cast<float>(samples.Channels);
    }
    return signal;
}

SoundSamples MasterOneShot(Signal signal, double seconds) {
    signal.Samples.resize(SampleCount(seconds));
    return MasterEffect(WithoutRumble(std::move(signal)).Fade(0.0005, seconds * 0.1));
}

SoundSamples MasterLoop(Signal signal, double seconds) {
    const int length = SampleCount(seconds);
    const int overlap = SampleCount(kLoopOverlapSeconds);
    signal.Samples.resize(length + overlap);
    signal = WithoutRumble(std::move(signal));
    for (int i = 0; i < overlap; ++i) {
        const float blend = static_cast<float>(i) / static_cast<float>(overlap);
        signal.Samples[i] = std::lerp(signal.Samples[length + i], signal.Samples[i], blend);
    }
    signal.Samples.resize(length);
    return MasterEffect(std::move(signal));
}

SoundSamples MasterMusic(Signal left, Signal right) {
    const double gain = 2 * GainToReach(kMusicLoudness, left + right);
    Signal channels[] = {std::move(left) * gain, std::move(right) * gain};
    Limit(channels);
    return Quantize(channels);
}

} // namespace gm::synth
