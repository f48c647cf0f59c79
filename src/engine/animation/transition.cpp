/*
 * Decides whether a transition may be taken. The chained setters append to one list of conditions,
 * and IsOpen asks for the right state, enough of the state played and all of those conditions at
 * once. IsOpen only reads the parameters, so testing a transition uses up no trigger; TakeTriggers
 * is the separate step that clears them.
 */
#include "engine/animation/transition.h"

#include <algorithm>

namespace gm {

int AnimParameters::Get(AnimId parameter) const {
    const auto found = std::ranges::find(_values, parameter, &std::pair<AnimId, int>::first);
    return found == _values.end() ? 0 : found->second;
}

void AnimParameters::Set(AnimId parameter, int value) {
    const auto found = std::ranges::find(_values, parameter, &std::pair<AnimId, int>::first);
    if (found == _values.end())
        _values.emplace_back(parameter, value);
    else
        found->second = value;
}

Transition& Transition::When(AnimId parameter, bool value) {
    // True means anything but 0, so When(p) holds for a value of 2 as well as for 1.
    return value ? WhenNotEqual(parameter, 0) : WhenEqual(parameter, 0);
}

Transition& Transition::WhenEqual(AnimId parameter, int value) {
    _conditions.push_back({parameter, value, true});
    return *this;
}

Transition& Transition::WhenNotEqual(AnimId parameter, int value) {
    _conditions.push_back({parameter, value, false});
    return *this;
}

Transition& Transition::OnTrigger(AnimId parameter) {
    // When has just appended its condition, so back() is the trigger's own.
    When(parameter)._conditions.back().IsTrigger = true;
    return *this;
}

bool Transition::Reads(AnimId parameter) const {
    return std::ranges::any_of(_conditions,
                               [parameter](const Condition& condition) { return condition.Parameter == parameter; });
}

Transition& Transition::AtEnd(float share) {
    _notBefore = share;
    return *this;
}

Transition& Transition::Fade(float seconds) {
    _fadeSeconds = seconds;
    return *this;
}

bool Transition::IsOpen(AnimId state, float normalizedTime, const AnimParameters& parameters) const {
    if ((_from != state && _from != kAnyState) || normalizedTime < _notBefore)
        return false;
    // "From any state" restarts its own target only on a trigger; a bool would restart it every frame.
    if (_from == kAnyState && _to == state && std::ranges::none_of(_conditions, &Condition::IsTrigger))
        return false;
    // With no conditions this is true, so a transition with only AtEnd opens on time alone. A
    // WhenNotEqual of 3 against a value of 3 compares true with false, and stays shut.
    return std::ranges::all_of(_conditions, [&](const Condition& condition) {
        return (parameters.Get(condition.Parameter) == condition.Value) == condition.MustEqual;
    });
}

void Transition::TakeTriggers(AnimParameters& parameters) const {
    for (const Condition& condition : _conditions) {
        if (condition.IsTrigger)
            parameters.Set(condition.Parameter, 0);
    }
}

} // namespace gm
