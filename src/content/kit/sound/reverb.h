#pragma once

#include "content/kit/sound/signal.h"

namespace gm::synth {

// A room: echoes side by side, then smeared. It remembers, so a long sound can be fed to it in pieces.
class Reverb {
public:
    // Two rooms of slightly different `size` make a stereo pair.
    explicit Reverb(double tailSeconds, double size = 1);

    // The reflections alone, as long as the input and about as loud.
    Signal Reflect(const Signal& dry);

private:
    struct Delay {
        std::vector<float> Line;
        float Feedback;
        std::size_t At = 0;
        float Damped = 0;

        float Oldest() const { return Line[At]; }
        void Push(float sample);
    };

    std::vector<Delay> _echoes;
    std::vector<Delay> _smears;
    float _gain = 0;
};

} // namespace gm::synth
