/*
 * Adds a room's reflections through six parallel feedback delays, whose sum then passes through
 * three all-pass delays in series. The delay lines persist between calls to Reflect, so pieces of
 * a sound must be fed in order, and separate channels need separate Reverbs.
 */
#include "content/kit/sound/reverb.h"

#include <cmath>
#include <utility>

namespace gm::synth {
namespace {

constexpr float kBrightness = 0.55f; // how much treble survives a reflection
constexpr float kSmear = 0.6f;
constexpr float kNoDenormals = 1e-15f;

} // namespace

Reverb::Reverb(double tailSeconds, double size) {
    constexpr double kTailEnd = 0.001; // 60 dB down
    float power = 0;
    for (double seconds : {0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437}) {
        // Loses 60 dB over `tailSeconds`, whatever the delay: 0.0253 seconds with a 2-second tail
        // gives about 0.916.
        const float feedback = static_cast<float>(std::pow(kTailEnd, seconds * size / tailSeconds));
        _echoes.push_back({std::vector<float>(SampleCount(seconds * size)), feedback});
        // Sums the energy of each fading train of echoes, so that _gain can cancel the build-up.
        power += 1 / (1 - feedback * feedback);
    }
    for (double seconds : {0.0126, 0.0077, 0.0051})
        _smears.push_back({std::vector<float>(SampleCount(seconds * size)), kSmear});
    _gain = 1 / std::sqrt(power);
}

Signal Reverb::Reflect(const Signal& dry) {
    Signal wet = dry;
    for (float& sample : wet.Samples) {
        const float input = std::exchange(sample, 0) * _gain + kNoDenormals;
        for (Delay& echo : _echoes) {
            sample += echo.Oldest();
            // Low-passes the feedback, so treble dies sooner than bass.
            echo.Damped += (echo.Oldest() - echo.Damped) * kBrightness;
            echo.Push(input + echo.Damped * echo.Feedback);
        }
        for (Delay& smear : _smears) {
            const float fed = sample + smear.Oldest() * smear.Feedback;
            sample = smear.Oldest() - fed * smear.Feedback;
            smear.Push(fed);
        }
    }
    return wet;
}

void Reverb::Delay::Push(float sample) {
    // Overwrites the oldest sample, so Oldest must be read before Push.
    Line[At] = sample;
    At = At + 1 == Line.size() ? 0 : At + 1;
}

} // namespace gm::synth
