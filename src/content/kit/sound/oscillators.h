#pragma once

#include "content/kit/sound/signal.h"

// The raw sources. Each swings through about -1..1, and the same call always gives the same samples.
namespace gm::synth {

Signal Sine(double seconds, const Pitch& pitch);
Signal Triangle(double seconds, const Pitch& pitch);
Signal Saw(double seconds, const Pitch& pitch);
Signal Square(double seconds, const Pitch& pitch, double duty = 0.5);
// Three saws slightly apart: wide and rich.
Signal SawStack(double seconds, const Pitch& pitch, double detune = 0.007);
// A sine bent by another at `ratio` times its pitch. Whole ratios are reedy, others metallic; `depth` is brightness.
Signal Fm(double seconds, const Pitch& pitch, double ratio, const Contour& depth);
Signal Noise(double seconds);
// Random pops, `perSecond` of them on average.
Signal Crackle(double seconds, const Contour& perSecond);

// Repeatable randomness for recipes. It is apart from the game's, which sound must never disturb.
class Dice {
public:
    explicit Dice(double seed) : _state(static_cast<unsigned>(seed * 7919) * 2654435761u + 1) {}

    double Between(double low, double high) {
        _state = _state * 1664525u + 1013904223u;
        return low + (high - low) * (_state >> 8) / double{1 << 24};
    }

private:
    unsigned _state;
};

} // namespace gm::synth
