/*
 * Carries one playing of an event forward frame by frame, without asking whether it has a voice.
 * Setters change only a parameter's target; Advance moves the heard value towards it, and Respond
 * turns the heard value into a gain or pitch factor. The end is worked out from the fade and the
 * elapsed clip time, so both must be advanced each frame.
 */
#include "engine/sound/sound_instance.h"

#include "engine/core/time.h"

namespace gm {

SoundInstance::SoundInstance(const SoundEventDescription& event, SoundHandle handle, float pitch)
    : Event(&event), Handle(handle), Pitch(pitch), Loops(event.Loops), _fade(event.Loops ? 0 : 1) {
    for (const SoundParameter& parameter : event.Parameters)
        _values.push_back({parameter.Initial, parameter.Initial});
}

void SoundInstance::AttachTo(Node& node) {
    Follows = node;
    Position = node.Position();
}

void SoundInstance::Stop() {
    _stopping = true;
    // Before the first Advance there is nothing to fade out, so the sound counts as ended at once.
    if (Elapsed == 0)
        _fade = 0;
}

void SoundInstance::Advance() {
    const float seconds = Time::UnscaledDelta();
    // Comes before the loop so that a speed measured in this frame is already the target the heard
    // values move to.
    FollowNode();
    for (size_t i = 0; i < _values.size(); ++i) {
        const float speed = Event->Parameters[i].SeekSpeed;
        Value& value = _values[i];
        value.Heard = speed > 0 ? MoveTowards(value.Heard, value.Target, speed * seconds) : value.Target;
    }
    // With FadeSeconds at 0.1 and a frame of 1/60 s the step is about 0.17, so a full fade takes
    // about six frames. It goes on even while Paused holds Elapsed.
    _fade = MoveTowards(_fade, _stopping ? 0 : 1, seconds / Event->FadeSeconds);
    // Counts clip time, not real time: at a pitch of 1.25, a clip of 2 seconds is over after 1.6.
    if (!Paused)
        Elapsed += seconds * Pitch;
}

void SoundInstance::FollowNode() {
    if (!Follows)
        return;
    const Vec3 before = std::exchange(Position, Follows->Position());
    for (size_t i = 0; i < _values.size(); ++i) {
        // The speed is in game time. When that stands still the division would be by zero, so the
        // last target stays.
        if (Event->Parameters[i].FollowsSpeed && Time::Delta() > 0)
            SetParameterAt(i, Distance(before, Position) / Time::Delta());
    }
}

void SoundInstance::SetParameter(SoundParameterId id, float value) {
    if (const int index = Event->IndexOf(id); index >= 0)
        SetParameterAt(index, value);
}

void SoundInstance::SetParameterAt(size_t index, float value) {
    const SoundParameter& parameter = Event->Parameters[index];
    // A NaN would stay in the heard value and spread to gain and pitch, so it is dropped and the
    // old target kept.
    if (!std::isnan(value))
        _values[index].Target = Clamp(value, parameter.Min, parameter.Max);
}

float SoundInstance::Parameter(SoundParameterId id) const {
    const int index = Event->IndexOf(id);
    return index >= 0 ? _values[index].Target : 0;
}

bool SoundInstance::HasEnded() const {
    return (_stopping && _fade == 0) || (!Loops && Elapsed >= Event->Seconds);
}

float SoundInstance::Respond(const SoundLayer& layer, SoundResponse response) const {
    if (_values.empty())
        return response.AtMin;
    const SoundParameter& parameter = Event->Parameters[layer.Parameter];
    // For a range of 0 to 100 and a heard value of 25 the level is 0.25, so a response from 0.8 to
    // 1.2 gives 0.9.
    const float level = InverseLerp(parameter.Min, parameter.Max, _values[layer.Parameter].Heard);
    return Lerp(response.AtMin, response.AtMax, level);
}

} // namespace gm
