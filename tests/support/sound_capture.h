#pragma once

#include "engine/sound/sound_system.h"
#include "lab/driver/session.h"

namespace gm {

// What came out of the speakers, as root mean squares of full scale.
struct Heard {
    double Left = 0;
    double Right = 0;

    double Level() const { return std::hypot(Left, Right); }
};

inline constexpr double kSilence = 1e-4; // the output is dithered

// Lets ramps and fades settle, then listens. Needs SoundSystem::BeginCapture.
inline Heard Listen(Session& session, float seconds = 0.2f, float settleSeconds = 0.2f) {
    session.RunSeconds(settleSeconds);
    SoundSystem::Current().TakeCapture();
    session.RunSeconds(seconds);
    const std::vector<int16_t> data = SoundSystem::Current().TakeCapture().Data;
    double energy[2] = {};
    for (size_t i = 0; i < data.size(); ++i)
        energy[i % 2] += data[i] * data[i];
    const auto rms = [&](double sum) { return std::sqrt(sum * 2 / static_cast<double>(data.size())) / 32768; };
    return {rms(energy[0]), rms(energy[1])};
}

} // namespace gm
