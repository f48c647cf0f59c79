#pragma once

#include <functional>

#include "engine/animation/state_machine.h"

namespace gm {

// Plays state machines, after the frame's callbacks and routines. Content builds them; the rules set parameters:
//
//     auto& door = root.Add<Animator>();
//     door.AddState("shut");
//     door.AddState("open").Turn(leaf, {{0, {}}, {0.4f, {0, 90, 0}, Ease::Overshoot}});
//     door.AddTransition("shut", "open").When("is_ON");
//     door.AddTransition("open", "shut").When("is_ON", false).Fade(0.3f);
//
// Deactivating the node resets the states and parameters. Disabling the animator freezes it.
class Animator : public PassiveComponent {
public:
    float Speed = 1;
    bool UsesUnscaledTime = false;
    bool RetainsState = false; // across deactivation

    Animator() { AddLayer(); }

    // Building. These work on the first layer; further layers play beside it on the same parameters.
    AnimState& AddState(std::string name) { return _layers.front().AddState(std::move(name)); }
    Transition& AddTransition(AnimId from, AnimId to) { return _layers.front().AddTransition(from, to); }
    StateMachine& AddLayer() { return _layers.emplace_back(); }
    // To add to a state of any layer. Throws when there is none.
    AnimState& State(AnimId state);
    bool HasState(AnimId state);
    // It has the state, and playing it shows nothing (see StateMachine::ShowsNothingIn).
    bool ShowsNothingIn(AnimId state);
    // Some transition of some layer reads it, or a reader said that it does.
    bool Reads(AnimId parameter) const;
    // For a component that reads a parameter itself, where a transition would otherwise.
    void AddReader(AnimId parameter) { _readByOthers.push_back(parameter); }
    // A parameter's value at the start and after each reset, where that is not 0.
    void SetDefault(AnimId parameter, int value);

    // Parameters that no transition reads have no effect.
    void SetBool(AnimId parameter, bool value) {
        Hear(parameter);
        _parameters.Set(parameter, value);
    }
    void SetInt(AnimId parameter, int value) {
        Hear(parameter);
        _parameters.Set(parameter, value);
    }
    void SetTrigger(AnimId parameter) { SetBool(parameter, true); }
    void ResetTrigger(AnimId parameter) { SetBool(parameter, false); }
    bool GetBool(AnimId parameter) const { return _parameters.Get(parameter) != 0; }
    int GetInt(AnimId parameter) const { return _parameters.Get(parameter); }

    // These take effect at the next update, where the last request wins. An unknown state is ignored, with a warning.
    // Events before `normalizedTime` are skipped.
    void Play(AnimId state, float normalizedTime = 0) { CrossFade(state, 0, normalizedTime); }
    void CrossFade(AnimId state, float fadeSeconds, float normalizedTime = 0);

    // Off, the clips play without their timed events.
    void SetFiresEvents(bool fires);

    bool IsIn(AnimId state) const;                                            // on any layer
    float NormalizedTime() const { return _layers.front().NormalizedTime(); } // of the first layer

    template <class T>
    Ref<T> GetBehaviour() const {
        for (const Ref<StateBehaviour>& behaviour : Behaviours()) {
            if (const Ref<T> match = behaviour.As<T>())
                return match;
        }
        return nullptr;
    }

    RefList<StateBehaviour> Behaviours() const;

    // For checking content: told of each parameter set that nothing reads, and each state asked for that is not
    // there. Nobody listens in play.
    enum class Unheard { Parameter, State };
    static inline std::function<void(const Animator&, AnimId, Unheard)> OnUnheard;

private:
    friend class AnimationSystem;
    class ResetWatch;

    void OnCreate() override;
    void OnEnable() override;
    void Reset();
    void Advance(float seconds);
    // Content may set a parameter before it adds the transitions that read it, so only a woken one is heard.
    void Hear(AnimId parameter) const {
        if (OnUnheard && _woken && !Reads(parameter))
            OnUnheard(*this, parameter, Unheard::Parameter);
    }

    std::deque<StateMachine> _layers;
    AnimParameters _parameters;
    AnimParameters _defaults;
    std::vector<AnimId> _readByOthers;
    bool _listed = false;
    bool _woken = false; // its node has been active
    bool _posed = false; // since it was enabled
};

} // namespace gm
