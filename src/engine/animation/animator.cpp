/*
 * Passes parameters, requests and time on to one or more state machines, its layers, which share a
 * single set of parameters. Enabling enlists the animator with the AnimationSystem, which then
 * calls Advance. Requests are only stored on a layer and carried out in its next advance, so they
 * can be made from inside a state's callbacks.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"

namespace gm {

// A disabled animator hears nothing of its node being deactivated, so this listens for it.
class Animator::ResetWatch : public PassiveComponent {
public:
    explicit ResetWatch(Animator& animator) : _animator(animator) {}

private:
    void OnDisable() override {
        // Disabling the animator's node and disabling only this watch both arrive here, so the
        // node itself is checked.
        if (_animator && !_animator->RetainsState && !node().IsActive())
            _animator->Reset();
    }

    Ref<Animator> _animator;
};

AnimState& Animator::State(AnimId state) {
    // The layers are searched in the order they were added, and the first that has the state wins.
    for (StateMachine& layer : _layers) {
        if (AnimState* found = layer.FindState(state))
            return *found;
    }
    throw std::logic_error(Describe() + " has no such state: add it first");
}

bool Animator::HasState(AnimId state) {
    return std::ranges::any_of(_layers, [state](StateMachine& layer) { return layer.FindState(state) != nullptr; });
}

bool Animator::ShowsNothingIn(AnimId state) {
    return std::ranges::any_of(_layers, [state](StateMachine& layer) { return layer.ShowsNothingIn(state); });
}

bool Animator::Reads(AnimId parameter) const {
    return std::ranges::count(_readByOthers, parameter) > 0 ||
           std::ranges::any_of(_layers, [parameter](const StateMachine& layer) { return layer.Reads(parameter); });
}

void Animator::SetDefault(AnimId parameter, int value) {
    _defaults.Set(parameter, value);
    // Sets the current value too, as the defaults are otherwise copied only by Reset.
    _parameters.Set(parameter, value);
}

void Animator::CrossFade(AnimId state, float fadeSeconds, float normalizedTime) {
    for (StateMachine& layer : _layers) {
        if (AnimState* found = layer.FindState(state)) {
            // Overwrites an earlier request that has not been carried out yet, and leaves the
            // other layers alone.
            layer._requested = {found, fadeSeconds, normalizedTime};
            return;
        }
    }
    if (OnUnheard && _woken)
        OnUnheard(*this, state, Unheard::State);
    Log::Warning("{} was asked for a state that it does not have", Describe());
}

bool Animator::IsIn(AnimId state) const {
    return std::ranges::any_of(
        _layers, [state](const StateMachine& layer) { return layer.Playing() && state == layer.Playing()->Name(); });
}

RefList<StateBehaviour> Animator::Behaviours() const {
    RefList<StateBehaviour> all;
    for (const StateMachine& layer : _layers)
        std::ranges::copy(layer.Behaviours(), std::back_inserter(all));
    return all;
}

void Animator::OnCreate() {
    _woken = true;
    node().Add<ResetWatch>(*this);
}

void Animator::OnEnable() {
    // Marks it for PoseNewcomers, in case it was enabled too late for this frame's update.
    _posed = false;
    AnimationSystem::Current().Enlist(*this);
}

void Animator::Reset() {
    // No exit callbacks run here. Each layer enters its first state afresh at the next advance.
    _parameters = _defaults;
    for (StateMachine& layer : _layers)
        layer.Reset();
}

void Animator::SetFiresEvents(bool fires) {
    for (StateMachine& layer : _layers)
        layer._firesEvents = fires;
}

void Animator::Advance(float seconds) {
    _posed = true;
    for (StateMachine& layer : _layers) {
        // Checked for each layer, since a callback in an earlier one may have switched the
        // animator off.
        if (IsLive())
            layer.Advance(seconds * Speed, _parameters);
    }
}

} // namespace gm
