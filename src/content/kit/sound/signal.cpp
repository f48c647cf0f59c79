/*
 * Shapes, filters and mixes mono buffers of float samples. Effects that change over time split the
 * buffer into blocks of kControlBlock samples and read their contour once a block: envelopes go
 * through Enveloped, and periodic ones through Cycled on top of it. The filters, Chop and Ring
 * pass their result to WithPowerOf, which brings back the RMS of the input. Whatever lays sounds
 * over one another, from operator+ to Echo and Repeat, ends in Add, the one method that changes
 * its own signal.
 */
#include "content/kit/sound/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/kit/sound/oscillators.h"
#include "content/kit/sound/reverb.h"

namespace gm::synth {
namespace {

// 0.5 ms at 32000 samples a second, so a contour is read 2000 times a second.
constexpr int kControlBlock = 16; // samples between two readings of a contour
constexpr double kClickFreeSeconds = 0.0015;

struct Segment {
    double From, To, Blend;
};

Segment SegmentAt(const std::vector<double>& points, double progress) {
    const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(points.size() - 1);
    const size_t index = static_cast<size_t>(position);
    return {points[index], points[std::min(index + 1, points.size() - 1)], position - static_cast<double>(index)};
}

// Multiplies by gainAt(progress), which is called once a block, in order.
template <typename Gain>
Signal Enveloped(Signal signal, Gain gainAt) {
    const int count = signal.size();
    float gain = static_cast<float>(gainAt(0.0));
    for (int start = 0; start < count; start += kControlBlock) {
        const int end = std::min(start + kControlBlock, count);
        // Read at the block's end and reached in equal steps, so the gain doesn't jump between
        // blocks. For 40 samples the readings fall at 16/40, 32/40 and 40/40, and the last step is
        // divided over the 8 samples left.
        const float target = static_cast<float>(gainAt(static_cast<double>(end) / count));
        const float step = (target - gain) / static_cast<float>(end - start);
        for (int i = start; i < end; ++i) {
            gain += step;
            signal.Samples[i] *= gain;
        }
    }
    return signal;
}

// Multiplies by gainAt(phase), where the phase runs through 0..1 `rate` times a second.
template <typename Gain>
Signal Cycled(const Signal& signal, const Contour& rate, Gain gainAt) {
    double phase = 0;
    return Enveloped(signal, [&](double progress) {
        // The phase is summed call by call, so a changing rate bends the cycle without a jump;
        // this relies on Enveloped calling in order, once a block. A rate of 20 adds 20 * 16 /
        // 32000 = 0.01.
        phase += rate.Geometric(progress) * kControlBlock / kSampleRate;
        return gainAt(phase - std::floor(phase));
    });
}

Signal WithPowerOf(const Signal& original, Signal changed) {
    const double rms = changed.Rms();
    // A silent result has no power to scale, and is returned as it is rather than divided by zero.
    return rms > 0 ? std::move(changed) * (original.Rms() / rms) : changed;
}

} // namespace

double Contour::Linear(double progress) const {
    const Segment segment = SegmentAt(_points, progress);
    return std::lerp(segment.From, segment.To, segment.Blend);
}

double Contour::Geometric(double progress) const {
    const Segment segment = SegmentAt(_points, progress);
    // Equal ends skip the division, so a constant 0 works too; otherwise both ends should be above
    // zero. Halfway from 200 to 800 is 200 * 4^0.5 = 400, where Linear gives 500.
    return segment.From == segment.To ? segment.From
                                      : segment.From * std::pow(segment.To / segment.From, segment.Blend);
}

Pitch Pitch::Times(double factor) const {
    Pitch scaled = *this;
    scaled.Factor *= factor;
    return scaled;
}

double Pitch::At(double progress, double seconds) const {
    // Runs on seconds, not progress, so the vibrato keeps its speed whatever the sound's length. A
    // depth of 0.02 swings 440 hertz between 431.2 and 448.8.
    const double vibrato = VibratoDepth * std::sin(2 * std::numbers::pi * VibratoRate * seconds);
    return Hertz.Geometric(progress) * Factor * (1 + vibrato);
}

Pitch Warble(Pitch pitch, double rate, double depth) {
    pitch.VibratoRate = rate;
    pitch.VibratoDepth = depth;
    return pitch;
}

double Signal::Peak() const {
    float peak = 0;
    for (float sample : Samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

double Signal::Rms() const {
    double sum = 0;
    for (double sample : Samples) {
        sum += sample * sample;
    }
    return Samples.empty() ? 0 : std::sqrt(sum / size());
}

Signal Signal::Decay(double steepness) const {
    // With a steepness of 4 the exponential alone would end at about 0.018; the second factor
    // takes it down to 0. The envelope starts at full gain, hence the short fade in.
    const auto gainAt = [=](double progress) { return std::exp(-steepness * progress) * (1 - progress * progress); };
    return Enveloped(*this, gainAt).Fade(kClickFreeSeconds, 0);
}

Signal Signal::Shape(const Contour& gain) const {
    return Enveloped(*this, [&](double progress) { return gain.Linear(progress); });
}

Signal Signal::Fade(double inSeconds, double outSeconds) const {
    Signal faded = *this;
    // Neither ramp can outrun the signal, and a ramp of 0 samples skips its loop and so its
    // division.
    const int in = std::min(SampleCount(inSeconds), size());
    const int out = std::min(SampleCount(outSeconds), size());
    for (int i = 0; i < in; ++i) {
        faded.Samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    }
    for (int i = 0; i < out; ++i) {
        faded.Samples[size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
    return faded;
}

Signal Signal::Tremolo(const Contour& rate, double depth) const {
    // Each cycle starts at full gain and dips to 1 - depth at phase 0.5.
    return Cycled(*this, rate,
                  [=](double phase) { return 1 - depth * (1 - std::cos(2 * std::numbers::pi * phase)) / 2; });
}

Signal Signal::Chop(const Contour& rate, double steepness) const {
    // The gain leaps back to 1 when the phase wraps, but Enveloped spreads that leap over a block.
    return WithPowerOf(*this, Cycled(*this, rate, [=](double phase) { return std::exp(-steepness * phase); }));
}

Signal Signal::LowPass(const Contour& hertz, double resonance) const {
    // The make-up gain is a single number for the whole signal, so a sweep can still change the
    // level along the way.
    return WithPowerOf(*this, Filtered(*this, FilterKind::LowPass, hertz, resonance));
}

Signal Signal::HighPass(const Contour& hertz, double resonance) const {
    return WithPowerOf(*this, Filtered(*this, FilterKind::HighPass, hertz, resonance));
}

Signal Signal::BandPass(const Contour& hertz, double resonance) const {
    return WithPowerOf(*this, Filtered(*this, FilterKind::BandPass, hertz, resonance));
}

Signal Signal::Drive(double amount) const {
    Signal driven = Level(amount);
    for (float& sample : driven.Samples) {
        // Bends samples towards -1 and 1: 3 becomes 0.95 and 1 becomes 0.71, while small ones
        // hardly change. A higher amount therefore flattens more, and the last Level sets the peak
        // to 1 again.
        sample /= std::sqrt(1 + sample * sample);
    }
    return driven.Level(1);
}

Signal Signal::Crush(double sampleRate) const {
    const int hold = std::max(1, static_cast<int>(kSampleRate / sampleRate));
    Signal crushed = *this;
    for (int i = 0; i < size(); ++i) {
        // Holds the first sample of each group: at 8000 hertz `hold` is 4, so samples 4 to 7 all
        // take sample 4.
        crushed.Samples[i] = Samples[i - i % hold];
    }
    return crushed;
}

Signal Signal::Ring(const Pitch& pitch) const {
    Signal rung = Sine(Seconds(), pitch);
    for (int i = 0; i < size(); ++i) {
        rung.Samples[i] *= Samples[i];
    }
    return WithPowerOf(*this, std::move(rung));
}

Signal Signal::Echo(double delaySeconds, double feedback) const {
    constexpr int kRepeats = 4;
    Signal echoed = *this;
    for (int repeat = 1; repeat <= kRepeats; ++repeat) {
        // Adds the original, not the growing mix, so the repeats don't multiply. A feedback of 0.5
        // gives gains of 0.5, 0.25, 0.125 and 0.0625.
        echoed.Add(*this, delaySeconds * repeat, std::pow(feedback, repeat));
    }
    return echoed;
}

Signal Signal::Room(double wet, double tailSeconds) const {
    // Silence is appended first, to leave the reverb time to ring out.
    const Signal dry = *this + Signal(Seconds() + tailSeconds);
    return dry + Reverb(tailSeconds).Reflect(dry) * wet;
}

Signal Signal::At(double seconds) const {
    Signal delayed;
    delayed.Add(*this, seconds);
    return delayed;
}

Signal Signal::Repeat(int count, double everySeconds) const {
    Signal repeated;
    for (int i = 0; i < count; ++i) {
        repeated.Add(*this, everySeconds * i);
    }
    return repeated;
}

Signal Signal::Reversed() const {
    Signal reversed = *this;
    std::ranges::reverse(reversed.Samples);
    return reversed;
}

Signal Signal::Level(double peak) const {
    const double current = Peak();
    return current > 0 ? *this * (peak / current) : *this;
}

void Signal::Add(const Signal& other, double atSeconds, double gain) {
    const int offset = SampleCount(atSeconds);
    // Only ever grows, filling with zeros. `atSeconds` must not be negative, and `other` must be a
    // different object, as the resize would lengthen it too.
    Samples.resize(std::max(size(), offset + other.size()));
    for (int i = 0; i < other.size(); ++i) {
        Samples[offset + i] += other.Samples[i] * static_cast<float>(gain);
    }
}

Signal operator+(Signal left, const Signal& right) {
    left.Add(right);
    return left;
}

Signal operator*(Signal signal, double gain) {
    for (float& sample : signal.Samples) {
        sample *= static_cast<float>(gain);
    }
    return signal;
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
Signal Filtered(Signal signal, FilterKind kind, const Contour& hertz, double resonance) {
    // The tangent below shoots up as the cutoff nears half the sample rate; this stops it at 14400
    // hertz.
    constexpr double kHighestHertz = 0.45 * kSampleRate;
    constexpr double kNoDenormals = 1e-20;
    const double damping = 1 / resonance;
    double bandState = 0;
    double lowState = 0;
    for (int start = 0; start < signal.size(); start += kControlBlock) {
        const double cutoff = std::min(hertz.Geometric(static_cast<double>(start) / signal.size()), kHighestHertz);
        const double slope = std::tan(std::numbers::pi * cutoff / kSampleRate);
        // Band and low depend on each other within one sample. This factor solves for band
        // directly, so band must come first, then low, then high.
        const double scale = 1 / (1 + slope * (slope + damping));
        for (int i = start; i < std::min(start + kControlBlock, signal.size()); ++i) {
            const double input = signal.Samples[i] + kNoDenormals;
            const double band = scale * (bandState + slope * (input - lowState));
            const double low = lowState + slope * band;
            const double high = input - damping * band - low;
            // The states carry over from block to block, and move on only once the sample's three
            // outputs are known.
            bandState = 2 * band - bandState;
            lowState = 2 * low - lowState;
            const double output = kind == FilterKind::LowPass ? low : kind == FilterKind::HighPass ? high : band;
            signal.Samples[i] = static_cast<float>(output);
        }
    }
    return signal;
}

} // namespace gm::synth
