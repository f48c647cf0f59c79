/*
 * Records what a state animates and works out the value of each property at a given time. The
 * typed builders pack their keys into Vec4 tracks, and AddTrack ties each track to a channel that
 * all states of the layer share. While the state plays, the state machine calls Sample for each
 * channel and hands the result to that channel. The builders return the state itself so that calls
 * can be chained.
 */
#include "engine/animation/anim_state.h"

namespace gm {
namespace {

// Filling x, y and z lets a single factor scale all three axes, while Number reads back x alone.
Vec4 Packed(float v) {
    return {v, v, v};
}

Vec4 Packed(bool v) {
    return {v ? 1.f : 0.f};
}

Vec4 Packed(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec4 Packed(Color c) {
    return {c.r, c.g, c.b, c.a};
}

template <class Value>
std::optional<Vec4> Packed(const std::optional<Value>& value) {
    return value ? std::optional(Packed(*value)) : std::nullopt;
}

template <class Value>
AnimKeys<Vec4> Packed(const AnimKeys<Value>& keys) {
    // Flags always step, whatever ease their keys ask for, since nothing lies between on and off.
    AnimKeys<Vec4> packed;
    for (const auto& key : keys)
        packed.push_back({key.Time, Packed(key.To), std::is_same_v<Value, bool> ? Ease::Step : key.Arrive});
    return packed;
}

// Needs at least one key, in rising time, which AddTrack enforces. Times before the first key or
// after the last hold that key's value. Where keys share a time, the last of them wins from that
// moment on.
Vec4 Evaluate(const AnimKeys<Vec4>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimKey<Vec4>::Time);
    if (next == keys.begin())
        return next->To;
    const auto& previous = next[-1];
    if (next == keys.end())
        return previous.To;
    // The next key is strictly later than the previous one here, so the span is never zero. With
    // keys 0 at 0 s and 90 at 0.4 s, a linear arrival gives 22.5 at 0.1 s.
    return previous.To + (next->To - previous.To) * Eased(next->Arrive, InverseLerp(previous.Time, next->Time, time));
}

} // namespace

AnimState& AnimState::Move(Node& node, const AnimKeys<Vec3>& offsets) {
    return AddTrack(Channel::Offset(node), Packed(offsets));
}

AnimState& AnimState::Turn(Node& node, const AnimKeys<Vec3>& degrees) {
    return AddTrack(Channel::Turn(node), Packed(degrees));
}

AnimState& AnimState::Stretch(Node& node, const AnimKeys<Vec3>& factors) {
    return AddTrack(Channel::Scale(node), Packed(factors));
}

AnimState& AnimState::Scale(Node& node, const AnimKeys<float>& factors) {
    return AddTrack(Channel::Scale(node), Packed(factors));
}

AnimState& AnimState::Switch(Node& node, const AnimKeys<bool>& active) {
    return AddTrack(Channel::Activity(node), Packed(active));
}

AnimState& AnimState::Number(Object& target, std::string property, Action<float> set, const AnimKeys<float>& keys,
                             std::optional<float> rest) {
    const auto write = [set](Vec4 v) { set(v.x); };
    return AddTrack({target.lifeline(), std::move(property), write, Packed(rest)}, Packed(keys));
}

AnimState& AnimState::Vector(Object& target, std::string property, Action<Vec3> set, const AnimKeys<Vec3>& keys,
                             std::optional<Vec3> rest) {
    const auto write = [set](Vec4 v) { set(v.XYZ()); };
    return AddTrack({target.lifeline(), std::move(property), write, Packed(rest)}, Packed(keys));
}

AnimState& AnimState::Tint(Object& target, std::string property, Action<Color> set, const AnimKeys<Color>& keys,
                           std::optional<Color> rest) {
    const auto write = [set](Vec4 v) { set({v.x, v.y, v.z, v.w}); };
    return AddTrack({target.lifeline(), std::move(property), write, Packed(rest)}, Packed(keys));
}

AnimState& AnimState::Flag(Object& target, std::string property, Action<bool> set, const AnimKeys<bool>& keys,
                           std::optional<bool> rest) {
    const auto write = [set](Vec4 v) { set(v.x > 0); };
    // The last field turns blending off, so a flag flips at once even during a fade.
    return AddTrack({target.lifeline(), std::move(property), write, Packed(rest), false}, Packed(keys));
}

AnimState& AnimState::Drive(Action<float> pose) {
    // A state with a driver never counts as settled, so it is posed on every advance.
    _drivers.push_back(std::move(pose));
    return *this;
}

AnimState& AnimState::At(float seconds, Action<> event) {
    // Inserting after events of equal time keeps the list sorted and lets those events fire in the
    // order they were added.
    _events.insert(std::ranges::upper_bound(_events, seconds, {}, &TimedEvent::Time), {seconds, std::move(event)});
    return Lasting(seconds);
}

AnimState& AnimState::Lasting(float seconds) {
    // The length only grows: keys at 0.4 s and an event at 1 s make it 1 s.
    _length = std::max(_length, seconds);
    return *this;
}

AnimState& AnimState::Loop() {
    _loops = true;
    return *this;
}

AnimState& AnimState::KeepPose() {
    _keepsPose = true;
    return *this;
}

AnimState& AnimState::OnEnter(Action<> callback) {
    _entered.Add(std::move(callback));
    return *this;
}

AnimState& AnimState::OnExit(Action<> callback) {
    _left.Add(std::move(callback));
    return *this;
}

AnimState& AnimState::AddTrack(Channel::Binding binding, AnimKeys<Vec4> keys) {
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &AnimKey<Vec4>::Time))
        throw std::logic_error(fmt::format("state \"{}\": give a track at least one key, in rising time", _name));

    const auto known = std::ranges::find_if(_channels, [&](const Channel& channel) { return channel.Serves(binding); });
    // A deque keeps its elements in place when it grows at the end, so the channel pointers held
    // by tracks stay valid.
    Channel& channel = known != _channels.end() ? *known : _channels.emplace_back(std::move(binding));
    Lasting(keys.back().Time);
    _tracks.push_back({&channel, std::move(keys)});
    return *this;
}

std::optional<Vec4> AnimState::Sample(const Channel& channel, double seconds) const {
    // Finds the first track for this channel, so a second track on the same property in one state
    // is not sampled.
    const auto track = std::ranges::find(_tracks, &channel, &Track::Target);
    if (track == _tracks.end())
        return std::nullopt;
    // Wraps in double before narrowing, which keeps long-running loops precise. At 5 s a loop of 2
    // s samples 1 s. A loop without length is not wrapped, as that would divide by zero.
    return Evaluate(track->Keys, static_cast<float>(_loops && _length > 0 ? std::fmod(seconds, _length) : seconds));
}

bool AnimState::IsBlank() const {
    return _tracks.empty() && _drivers.empty() && _events.empty() && _behaviours.empty() && _entered.IsEmpty() &&
           _left.IsEmpty();
}

} // namespace gm
