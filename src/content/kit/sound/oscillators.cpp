/*
 * Generates the raw waveforms and noises. The pitched sources hand a small wave function to
 * Oscillate, which follows the pitch and accumulates phase, so a gliding pitch bends the wave
 * without jumps. Noise and Crackle draw from a Dice seeded by their arguments, which makes them
 * repeatable.
 */
#include "content/kit/sound/oscillators.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gm::synth {
namespace {

constexpr int kPitchBlock = 8; // samples between two readings of the pitch

struct Phase {
    double Cycles = 0; // since the start
    double Step = 0;   // cycles a sample
    double Progress = 0;
};

// Truncates toward zero, so -0.25 stays -0.25. Fm can pass such values to SineOf, where a whole
// cycle makes no difference, but SawOf needs cycles of zero or more.
double Fraction(double cycles) {
    return cycles - static_cast<double>(static_cast<long>(cycles));
}

double SineOf(double cycles) {
    return std::sin(static_cast<float>(2 * std::numbers::pi * Fraction(cycles)));
}

// A saw whose edge is rounded over two samples, which removes most aliasing.
double SawOf(double cycles, double step) {
    const double at = Fraction(cycles);
    // The plain ramp would leap from 1 to -1. The corrections pull both sides to 0 at the edge,
    // and they stay apart only while `step` is below 0.5, which Oscillate ensures.
    double value = 2 * at - 1;
    if (at < step) {
        value += (1 - at / step) * (1 - at / step);
    } else if (at > 1 - step) {
        value -= (1 + (at - 1) / step) * (1 + (at - 1) / step);
    }
    return value;
}

template <typename Wave>
Signal Oscillate(double seconds, const Pitch& pitch, Wave wave) {
    Signal signal(seconds);
    Phase phase;
    for (int i = 0; i < signal.size(); ++i) {
        if (i % kPitchBlock == 0) {
            phase.Progress = static_cast<double>(i) / signal.size();
            phase.Step = pitch.At(phase.Progress, static_cast<double>(i) / kSampleRate) / kSampleRate;
        }
        // At half a cycle a sample the pitch can no longer be represented, so the output is muted.
        // The phase still advances, and sound returns if the pitch falls.
        const bool aliases = phase.Step >= 0.5;
        signal.Samples[i] = aliases ? 0 : static_cast<float>(wave(phase));
        phase.Cycles += phase.Step;
    }
    return signal;
}

} // namespace

Signal Sine(double seconds, const Pitch& pitch) {
    return Oscillate(seconds, pitch, [](const Phase& phase) { return SineOf(phase.Cycles); });
}

Signal Triangle(double seconds, const Pitch& pitch) {
    return Oscillate(seconds, pitch,
                     [](const Phase& phase) { return 1 - std::abs(4 * Fraction(phase.Cycles + 0.25) - 2); });
}

Signal Saw(double seconds, const Pitch& pitch) {
    // Half a cycle in, the ramp crosses 0, so the sound starts without a click.
    return Oscillate(seconds, pitch, [](const Phase& phase) { return SawOf(phase.Cycles + 0.5, phase.Step); });
}

Signal Square(double seconds, const Pitch& pitch, double duty) {
    return Oscillate(seconds, pitch, [=](const Phase& phase) {
        // The difference of two shifted saws is flat between edges and averages zero for any duty.
        // With 0.3 it is 0.98 for 30% of the cycle and -0.42 for the rest.
        return 0.7 * (SawOf(phase.Cycles, phase.Step) - SawOf(phase.Cycles + duty, phase.Step));
    });
}

Signal SawStack(double seconds, const Pitch& pitch, double detune) {
    return Oscillate(seconds, pitch, [=](const Phase& phase) {
        // Unequal starting offsets keep the three edges from coinciding at the start, where they
        // would add up to a spike.
        const double sharp = SawOf(phase.Cycles * (1 + detune) + 0.13, phase.Step);
        const double flat = SawOf(phase.Cycles * (1 - detune) + 0.71, phase.Step);
        return 0.55 * (SawOf(phase.Cycles + 0.5, phase.Step) + sharp + flat);
    });
}

Signal Fm(double seconds, const Pitch& pitch, double ratio, const Contour& depth) {
    return Oscillate(seconds, pitch, [&](const Phase& phase) {
        const double bend = depth.Linear(phase.Progress) * SineOf(phase.Cycles * ratio);
        // `depth` is in radians and the phase in cycles, hence the division: a depth of 1.7 shifts
        // the phase by up to 0.27 cycles.
        return SineOf(phase.Cycles + bend / (2 * std::numbers::pi));
    });
}

Signal Noise(double seconds) {
    Signal noise(seconds);
    Dice dice(seconds);
    std::ranges::generate(noise.Samples, [&] { return static_cast<float>(dice.Between(-1, 1)); });
    return noise;
}

Signal Crackle(double seconds, const Contour& perSecond) {
    constexpr double kPopFade = 0.975; // a sample
    Signal crackle = Noise(seconds);
    // The starting rate is added so that the pops do not draw the same sequence as the noise they
    // scale.
    Dice dice(seconds + perSecond.Linear(0));
    double pop = 1;
    for (int i = 0; i < crackle.size(); ++i) {
        const double chance = perSecond.Linear(static_cast<double>(i) / crackle.size()) / kSampleRate;
        // A pop fades to about 8% in 100 samples. The tiny addend keeps the level from sinking
        // into slow denormal numbers.
        pop = dice.Between(0, 1) < chance ? dice.Between(0.4, 1.6) : pop * kPopFade + 1e-6;
        crackle.Samples[i] *= static_cast<float>(pop);
    }
    return crackle;
}

} // namespace gm::synth
