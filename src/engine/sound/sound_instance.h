#pragma once

#include "engine/scene/node.h"
#include "engine/sound/sound_bank.h"

namespace gm {

// One playing of an event. It runs its course whether or not anything can be heard.
class SoundInstance {
public:
    SoundInstance(const SoundEventDescription& event, SoundHandle handle, float pitch);

    const SoundEventDescription* Event;
    SoundHandle Handle;
    float Pitch;
    bool Loops;
    Vec3 Position;
    Ref<Node> Follows;
    float Volume = 1;
    float Elapsed = 0; // seconds of the clip
    bool Paused = false;

    void AttachTo(Node& node);
    void Stop();
    // Moves on by one frame.
    void Advance();

    void SetParameter(SoundParameterId id, float value);
    float Parameter(SoundParameterId id) const;

    bool IsStopping() const { return _stopping; }
    bool HasEnded() const;
    // 0..1, as it comes in and goes out.
    float Fade() const { return _fade; }
    // What the layer's parameter makes of one of its responses.
    float Respond(const SoundLayer& layer, SoundResponse response) const;

private:
    struct Value {
        float Target;
        float Heard;
    };

    void SetParameterAt(size_t index, float value);
    void FollowNode();

    std::vector<Value> _values; // one for each of the event's parameters
    float _fade;
    bool _stopping = false;
};

} // namespace gm
