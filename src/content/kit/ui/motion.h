#pragma once

#include <string>

#include "engine/animation/anim_id.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {
class Animator;
class AnimState;
class Picture;
class Widget;
class WidgetGroup;
} // namespace gm

// The kit's stock animations. All run in real time, so they go on while the game is paused.
namespace gm::ui {

enum class Entrance { Cut, Fade, Pop, Slam, FromLeft, FromRight, FromTop, FromBottom };

// Brings its widget in while some animator parameters have certain values, and takes it out while they do not. A
// widget that is out stays active, but is not drawn and lets the pointer through.
class Reveal : public Component {
public:
    struct Condition {
        Ref<Animator> Source;
        AnimId Parameter; // or the state, with IsState
        int Value = 1;    // a bool's is 0 or 1; a state's 1 while it plays
        bool IsState = false;
    };

    std::vector<Condition> Conditions; // all must hold; with none, it comes in whenever its node is activated
    Entrance Style = Entrance::Pop;
    float Delay = 0;           // seconds, on the way in
    std::string EntranceSound; // heard each time it sets off on the way in; may be empty

    Event<> Opening, Closing;
    Event<> Shown, Hidden; // at the end of the way

    void OnEnable() override;
    void OnStart() override { SkipUnseenExit(); }
    void OnLateFrame() override;
    // Ends at once where the parameters ask, without the way there or its sound.
    void Settle();
    bool Reads(const Animator& animator) const;

private:
    bool IsWanted() const;
    void SkipUnseenExit();
    void Pose();

    Ref<Widget> _widget;
    Ref<WidgetGroup> _group;
    bool _wanted = false;
    bool _fresh = false;
    float _progress = 0;
    float _waited = 0;
    bool _heard = false;
};

// A state to jump to that shows at once the look that the animator's parameters ask for: the reveals below it that
// read it, or that come in as they wake, skip their way in. A state played to skip an entrance is one of these.
AnimState& AddJumpState(Animator& animator, std::string name);

// A short swell, each time an animator's bool turns true or its trigger is set: a counter that has changed.
class Punch : public Component {
public:
    Ref<Animator> Source;
    std::string Parameter;

    bool IsTrigger = false; // then it is taken, ready to be set again

    void Play() { _age = 0; }
    void OnLateFrame() override;

private:
    bool _wasSet = false;
    float _age = kInfinity;
};

enum class Idle { Pulse, Bob, Spin, Wiggle, Twinkle };

// Keeps its widget moving, to draw the eye.
class IdleMotion : public Component {
public:
    explicit IdleMotion(Idle style, float speed = 1) : _style(style), _speed(speed) {}

    void OnStart() override;
    void OnFrame() override;

private:
    Idle _style;
    float _speed;
    float _time = 0;
    Vec3 _restScale;
    float _restAngle = 0;
};

// Lets its picture's fill follow another's down after a moment: the white trail of a health bar.
class BarTrail : public Component {
public:
    Ref<Picture> Leader;

    void OnEnable() override { _fresh = true; }
    void OnLateFrame() override;

private:
    bool _fresh = true;
    float _lag = 0; // seconds
};

// Ticks while the number of its label counts on: at most every few hundredths of a second, and never for the number
// that it shows as it appears.
class CountTicks : public Component {
public:
    explicit CountTicks(std::string sound) : _sound(std::move(sound)) {}

    void OnEnable() override { _fresh = true; }
    void OnLateFrame() override;

private:
    std::string _sound;
    std::string _shown;
    bool _fresh = true;
    float _sinceTick = kInfinity;
};

} // namespace gm::ui
