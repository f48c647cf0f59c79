/*
 * Writes one animated property to its target, blending from the last written value when the state
 * changes. The factories bind a node's position, rotation, scale or activity, each relative to how
 * it was authored. BeginState must come before the first Apply of a new state, as it sets where
 * the fade starts.
 */
#include "engine/animation/channel.h"

namespace gm {
namespace {

// Reads the node's own value at the first write, when its builder is surely done, and animates relative to that.
template <class Value, class Combine>
Channel::Writer RelativeTo(Node& node, Value (Node::*read)() const, Combine combine) {
    return [&node, read, combine, authored = std::optional<Value>()](Vec4 value) mutable {
        // Kept from the first write on, so values never pile up: from an authored height of 2,
        // offsets of 1 and then 3 give 3 and then 5.
        if (!authored)
            authored = (node.*read)();
        combine(node, *authored, value.XYZ());
    };
}

} // namespace

Channel::Binding Channel::Offset(Node& node) {
    const auto add = [](Node& target, Vec3 authored, Vec3 offset) { target.SetLocalPosition(authored + offset); };
    return {node.lifeline(), "offset", RelativeTo(node, &Node::LocalPosition, add), Vec4{}};
}

Channel::Binding Channel::Turn(Node& node) {
    const auto turn = [](Node& target, Quat authored, Vec3 by) { target.SetLocalRotation(authored * Quat::Euler(by)); };
    return {node.lifeline(), "turn", RelativeTo(node, &Node::LocalRotation, turn), Vec4{}};
}

Channel::Binding Channel::Scale(Node& node) {
    const auto scale = [](Node& target, Vec3 authored, Vec3 factor) { target.SetLocalScale(authored * factor); };
    return {node.lifeline(), "scale", RelativeTo(node, &Node::LocalScale, scale), Vec4{1, 1, 1}};
}

// 1 is on and 0 off; -1 is "as authored".
Channel::Binding Channel::Activity(Node& node) {
    const auto set = [](Node& target, bool authored, Vec3 on) { target.SetActive(on.x < 0 ? authored : on.x > 0); };
    return {node.lifeline(), "active", RelativeTo(node, &Node::IsActiveSelf, set), Vec4{-1}, false};
}

bool Channel::Serves(const Binding& other) const {
    return _binding.Target == other.Target && _binding.Property == other.Property;
}

void Channel::BeginState() {
    // With neither a written value nor a rest value there is nothing to fade from, and the first
    // value applies at once.
    _fadeFrom = _written ? _written : _binding.Rest;
    _mustWrite = true;
}

void Channel::Apply(std::optional<Vec4> value, float fade) {
    const bool driven = value.has_value();
    // A property that was never written is left untouched rather than set to its rest value.
    if (!driven && _written)
        value = _binding.Rest;
    if (!value || !_binding.Target.IsAlive())
        return;
    if (fade < 1 && _fadeFrom && _binding.Blends)
        value = *_fadeFrom + (*value - *_fadeFrom) * fade;
    // Skips repeated writes, except for the first driven one of a state, since other code may have
    // changed the property meanwhile.
    if (value == _written && !(driven && _mustWrite))
        return;
    _mustWrite = false;
    _written = value;
    _binding.Write(*value);
}

} // namespace gm
