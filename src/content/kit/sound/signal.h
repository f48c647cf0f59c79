#pragma once

#include <initializer_list>
#include <vector>

namespace gm::synth {

inline constexpr int kSampleRate = 32000;

constexpr int SampleCount(double seconds) {
    return static_cast<int>(seconds * kSampleRate + 0.5);
}

// A value that moves through evenly spaced points over a signal's length: {900, 60} falls, {200, 800, 200} swells.
class Contour {
public:
    Contour(double constant) : _points{constant} {}
    Contour(std::initializer_list<double> points) : _points(points) {}

    // `progress` is 0..1. Gains move linearly; frequencies geometrically, as the ear hears them.
    double Linear(double progress) const;
    double Geometric(double progress) const;

private:
    std::vector<double> _points;
};

// A frequency in hertz, with an optional vibrato whose depth is a fraction of it.
struct Pitch {
    Pitch(double hertz) : Hertz(hertz) {}
    Pitch(std::initializer_list<double> points) : Hertz(points) {}

    Contour Hertz;
    double VibratoRate = 0;
    double VibratoDepth = 0;
    double Factor = 1;

    Pitch Times(double factor) const;
    double At(double progress, double seconds) const;
};

Pitch Warble(Pitch pitch, double rate, double depth);

// Mono audio as a value. Every operation returns a changed copy, so a sound reads as one expression:
//   Sine(0.2, {160, 50}).Decay() + Noise(0.1).BandPass(3000).Decay().At(0.02) * 0.5
class Signal {
public:
    Signal() = default;
    explicit Signal(double seconds) : Samples(SampleCount(seconds)) {}

    std::vector<float> Samples;

    int size() const { return static_cast<int>(Samples.size()); }
    double Seconds() const { return static_cast<double>(size()) / kSampleRate; }
    double Peak() const;
    double Rms() const;

    // Envelopes.
    Signal Decay(double steepness = 4) const; // struck: dies away by its end
    Signal Shape(const Contour& gain) const;
    Signal Fade(double inSeconds, double outSeconds) const;
    Signal Tremolo(const Contour& rate, double depth = 1) const;
    Signal Chop(const Contour& rate, double steepness = 4) const; // a train of little decays

    // Filters keep the signal's power, so that the gains in a recipe mean what they say.
    Signal LowPass(const Contour& hertz, double resonance = 0.7) const;
    Signal HighPass(const Contour& hertz, double resonance = 0.7) const;
    Signal BandPass(const Contour& hertz, double resonance = 1.5) const;

    // Colour.
    Signal Drive(double amount) const;
    Signal Crush(double sampleRate) const;
    Signal Ring(const Pitch& pitch) const;
    Signal Echo(double delaySeconds, double feedback) const; // adds four repeats to the length
    Signal Room(double wet, double tailSeconds) const;

    // Arrangement.
    Signal At(double seconds) const;
    Signal Repeat(int count, double everySeconds) const;
    Signal Reversed() const;
    Signal Level(double peak) const;
    void Add(const Signal& other, double atSeconds = 0, double gain = 1);
};

Signal operator+(Signal left, const Signal& right);
Signal operator*(Signal signal, double gain);

enum class FilterKind { LowPass, HighPass, BandPass };

// The bare filter, without the make-up gain of Signal's own.
Signal Filtered(Signal signal, FilterKind kind, const Contour& hertz, double resonance);

} // namespace gm::synth
