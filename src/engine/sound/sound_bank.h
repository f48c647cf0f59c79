#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sound/sound_types.h"

namespace gm {

// Rendered audio: 16 bits, channels interleaved.
struct SoundSamples {
    int Rate = 0;
    int Channels = 1;
    std::vector<int16_t> Data;
};

struct SoundParameter {
    std::string Name;
    float Min = 0;
    float Max = 1;
    float Initial = 0;
    float SeekSpeed = 0;       // units a second at which the sound follows a new value; 0 is at once
    bool FollowsSpeed = false; // the engine sets it to the speed of the sound's node, in units a second
};

// A factor that goes linearly with a parameter.
struct SoundResponse {
    float AtMin = 1;
    float AtMax = 1;
};

// One clip of an event. An event's layers start on the same sample.
struct SoundLayer {
    std::function<SoundSamples()> Render; // runs on a worker thread, and only when there is an output
    SoundResponse Gain = {};
    SoundResponse Pitch = {};
    int Parameter = 0; // which of the event's parameters drives the two responses
};

// What a path plays.
struct SoundEventDescription {
    std::string Path;
    SoundBus Bus = SoundBus::Sfx;
    float Seconds = 0; // the length of every layer
    bool Loops = false;
    bool Placed = true;     // fades with distance and pans; otherwise heard the same everywhere
    float NearDistance = 7; // full volume up to here
    float FarDistance = 40; // silent from here on
    float Gain = 1;
    float PitchSpread = 0;    // each start is detuned by up to this fraction, so that repeats do not drone
    float FadeSeconds = 0.1f; // how long a loop takes to come in, and anything to go out
    float Importance = 1;     // weighs its claim to a voice against other sounds
    int MaxVoices = 3;        // how many of this event are heard at once
    bool RenderAhead = true;  // false for long music, which is rendered when it is played
    std::vector<SoundParameter> Parameters;
    std::vector<SoundLayer> Layers;

    // The invalid id when the event has no such parameter.
    SoundParameterId FindParameter(std::string_view name) const;
    // The position in Parameters, or -1.
    int IndexOf(SoundParameterId id) const;
};

// Every event of a game, by path. Descriptions keep their address.
class SoundBank {
public:
    // Throws std::invalid_argument when the path is taken.
    SoundEventDescription& Add(std::string_view path);
    const SoundEventDescription* Find(std::string_view path) const;
    const std::deque<SoundEventDescription>& events() const { return _events; }

private:
    std::deque<SoundEventDescription> _events;
    std::map<std::string, size_t, std::less<>> _indexByPath;
};

} // namespace gm
