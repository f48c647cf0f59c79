#pragma once

#include "engine/animation/anim_id.h"
#include "engine/animation/channel.h"
#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"

#include <deque>

namespace gm {

template <class Value>
struct AnimKey {
    float Time = 0; // seconds
    Value To{};
    Ease Arrive = Ease::Linear; // the way from the key before
};

template <class Value>
using AnimKeys = std::vector<AnimKey<Value>>;

// Logic that a state carries.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
};

// A state of an animator, and the clip that it plays. It lasts until its last key or event, and then holds or loops.
// Whatever other states animate and this one does not returns to how it was authored, unless KeepPose says otherwise.
class AnimState {
public:
    AnimState(std::string name, std::deque<Channel>& channels) : _name(std::move(name)), _channels(channels) {}

    // These three act on top of the node's authored local pose: an offset, a turn in degrees, a factor.
    AnimState& Move(Node& node, const AnimKeys<Vec3>& offsets);
    AnimState& Turn(Node& node, const AnimKeys<Vec3>& degrees);
    AnimState& Stretch(Node& node, const AnimKeys<Vec3>& factors);
    AnimState& Scale(Node& node, const AnimKeys<float>& factors);

    AnimState& Switch(Node& node, const AnimKeys<bool>& active);
    AnimState& Show(Node& node) { return Switch(node, {{0, true}}); }
    AnimState& Hide(Node& node) { return Switch(node, {{0, false}}); }

    // Any other property. Tracks with the same target and property name are one and the same across states, and the
    // first of them gives the setter and the rest value. With no rest value the property stays as it was left.
    AnimState& Number(Object& target, std::string property, Action<float> set, const AnimKeys<float>& keys,
                      std::optional<float> rest = {});
    AnimState& Vector(Object& target, std::string property, Action<Vec3> set, const AnimKeys<Vec3>& keys,
                      std::optional<Vec3> rest = {});
    AnimState& Tint(Object& target, std::string property, Action<Color> set, const AnimKeys<Color>& keys,
                    std::optional<Color> rest = {});
    AnimState& Flag(Object& target, std::string property, Action<bool> set, const AnimKeys<bool>& keys,
                    std::optional<bool> rest = {});

    // Motion by formula: called every frame with the seconds since the state began.
    AnimState& Drive(Action<float> pose);
    // Fires when the clip passes that time, in every loop. Use Bind for a component's method.
    AnimState& At(float seconds, Action<> event);

    AnimState& Lasting(float seconds); // at least
    AnimState& Loop();
    AnimState& KeepPose();

    AnimState& OnEnter(Action<> callback);
    AnimState& OnExit(Action<> callback);

    template <class T>
    T& AddBehaviour() {
        return static_cast<T&>(*_behaviours.emplace_back(std::make_unique<T>()));
    }

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    // No key, formula, timed event, behaviour or callback: entering it changes nothing of its own.
    bool IsBlank() const;

private:
    friend class StateMachine;

    struct Track {
        Channel* Target;
        AnimKeys<Vec4> Keys;
    };

    struct TimedEvent {
        float Time;
        Action<> Fire;
    };

    AnimState& AddTrack(Channel::Binding binding, AnimKeys<Vec4> keys);
    std::optional<Vec4> Sample(const Channel& channel, double seconds) const;

    std::string _name;
    std::deque<Channel>& _channels;
    std::vector<Track> _tracks;
    std::vector<Action<float>> _drivers;
    std::vector<TimedEvent> _events; // by time
    std::vector<std::unique_ptr<StateBehaviour>> _behaviours;
    Event<> _entered;
    Event<> _left;
    float _length = 0;
    bool _loops = false;
    bool _keepsPose = false;
};

} // namespace gm
