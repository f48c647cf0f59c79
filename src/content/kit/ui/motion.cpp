/*
 * Moves interface elements in unscaled time, so they keep going when the game's clock is slowed or
 * stopped. Reveal compares its animator conditions with what it last wanted, steps a progress
 * between 0 and 1, and has Pose turn that into zoom, offset and alpha. The other components swell
 * on a flag, loop an idle motion, let a bar's trail drain late and tick as a number changes.
 */
#include "content/kit/ui/motion.h"

#include "engine/animation/animator.h"
#include "engine/sound/sound.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace gm::ui {
namespace {

constexpr float kInSeconds = 0.25f;
constexpr float kOutSeconds = 0.15f;
constexpr float kPopFrom = 0.4f;
constexpr float kSlamFrom = 2;
constexpr float kSlideMargin = 30;

// The side the element comes from, with y up. Styles that do not slide give zero, which Pose tests
// for.
Vec2 SlideDirection(Entrance style) {
    switch (style) {
    case Entrance::FromLeft: return {-1, 0};
    case Entrance::FromRight: return {1, 0};
    case Entrance::FromTop: return {0, 1};
    case Entrance::FromBottom: return {0, -1};
    default: return {};
    }
}

float Wave(float seconds, float period) {
    return std::sin(seconds / period * 2 * kPi);
}

} // namespace

// Also called directly by the kit when conditions are added to a live node, so it must be able to
// start over.
void Reveal::OnEnable() {
    _widget = node().GetOrAdd<Widget>();
    _group = node().GetOrAdd<WidgetGroup>();
    // What shows while every parameter is at rest is simply there.
    _wanted =
        !Conditions.empty() && std::ranges::all_of(Conditions, [](const Condition& each) { return each.Value == 0; });
    // HiddenBy waits for a 0 and so starts fully shown, while ShownBy starts hidden. With no
    // conditions it starts hidden too, and the first late frame begins the entrance.
    _progress = _wanted ? 1 : 0;
    _waited = 0;
    _fresh = true;
    Pose();
}

// Every condition must hold, and one whose animator is gone counts as unmet, so the element hides.
// Bools are compared as 0 or 1.
bool Reveal::IsWanted() const {
    return std::ranges::all_of(Conditions, [](const Condition& each) {
        if (!each.Source)
            return false;
        if (each.IsState)
            return each.Source->IsIn(each.Parameter) == (each.Value != 0);
        return each.Source->GetInt(each.Parameter) == each.Value;
    });
}

// What is switched off from the start was never seen, so it has no way out to go.
void Reveal::SkipUnseenExit() {
    if (!_fresh || !_wanted || IsWanted())
        return;
    _wanted = false;
    _progress = 0;
    Pose();
}

// Jumps to the end pose without firing events. Marking the sound as heard keeps the skipped
// entrance silent.
void Reveal::Settle() {
    _wanted = IsWanted();
    _progress = _wanted ? 1 : 0;
    _waited = 0;
    _heard = true;
    _fresh = false;
    Pose();
}

// A Reveal without conditions answers to any animator, so jump states settle those as well.
bool Reveal::Reads(const Animator& animator) const {
    return Conditions.empty() || std::ranges::any_of(Conditions, [&](const Condition& each) {
               return each.Source && &*each.Source == &animator;
           });
}

AnimState& AddJumpState(Animator& animator, std::string name) {
    return animator.AddState(std::move(name)).OnEnter([&animator] {
        for (const Ref<Reveal>& reveal : animator.node().GetAllInChildren<Reveal>(Include::Inactive)) {
            if (reveal->IsLive() && reveal->Reads(animator))
                reveal->Settle();
        }
    });
}

void Reveal::OnLateFrame() {
    // A disabled animator freezes the element where it is, even halfway through a motion.
    const auto isFrozen = [](const Condition& each) { return each.Source && !each.Source->IsEnabled(); };
    if (std::ranges::any_of(Conditions, isFrozen))
        return;
    SkipUnseenExit();
    _fresh = false;
    // Opening and Closing fire here, before any movement, while Shown and Hidden wait for the end.
    // A change of mind midway carries on from the current progress.
    if (IsWanted() != _wanted) {
        _wanted = !_wanted;
        _waited = 0;
        _heard = false;
        (_wanted ? Opening : Closing).Fire();
    }
    const float goal = _wanted ? 1 : 0;
    if (_progress == goal)
        return;
    _waited += Time::UnscaledDelta();
    // Only entrances are delayed; an exit starts at once.
    if (_wanted && _waited < Delay)
        return;
    if (_wanted && !std::exchange(_heard, true) && !EntranceSound.empty())
        Sound::PlayOneShot(EntranceSound);

    // A step of 1 covers the whole range, so Cut finishes in a single frame.
    const float step = Style == Entrance::Cut ? 1 : Time::UnscaledDelta() / (_wanted ? kInSeconds : kOutSeconds);
    _progress = MoveTowards(_progress, goal, step);
    Pose();
    if (_progress == goal)
        (_wanted ? Shown : Hidden).Fire();
}

void Reveal::Pose() {
    // The overshoot carries this past 1 for a moment, which is why the zooms below use
    // LerpUnclamped.
    const float arrived = Eased(_wanted ? Ease::Overshoot : Ease::Out, _progress);
    // The pointer is let go as soon as the exit begins, not when it ends.
    _group->TakesPointer = _wanted;
    // Most styles are opaque after a quarter of the way, so their movement is seen. Fade has only
    // its alpha to show and takes 0.625 of it.
    _group->Alpha = Eased(Ease::Out, Clamp01(_progress * (Style == Entrance::Fade ? 1.6f : 4)));
    if (Style == Entrance::Pop)
        _widget->Zoom = LerpUnclamped(kPopFrom, 1, arrived);
    if (Style == Entrance::Slam)
        _widget->Zoom = LerpUnclamped(kSlamFrom, 1, arrived);
    // Starts its own size plus 30 units away: a window 620 wide that comes from the right begins
    // 650 units out.
    if (const Vec2 direction = SlideDirection(Style); direction != Vec2::Zero)
        _widget->Offset = direction * (_widget->Size() + Vec2::One * kSlideMargin) * (1 - arrived);
}

void Punch::OnLateFrame() {
    constexpr float kSeconds = 0.28f;
    constexpr float kSwell = 0.22f;
    const bool isSet = Source && Source->GetBool(Parameter);
    if (isSet && !_wasSet)
        Play();
    // A trigger is used up at once and _wasSet stays false, so the next one counts even a frame
    // later. A bool has to turn false before it can punch again.
    if (isSet && IsTrigger)
        Source->ResetTrigger(Parameter);
    _wasSet = isSet && !IsTrigger;
    if (_age >= kSeconds)
        return;
    _age += Time::UnscaledDelta();
    // Half a sine wave rises from 1 to 1.22 and back. The last frame writes exactly 1, so no
    // swelling is left over.
    node().Get<Widget>()->Zoom = _age < kSeconds ? 1 + kSwell * std::sin(kPi * Eased(Ease::Out, _age / kSeconds)) : 1;
}

// Motions are measured from the scale and angle found here, so earlier Scaled and Turned settings
// survive.
void IdleMotion::OnStart() {
    _restScale = node().LocalScale();
    _restAngle = node().LocalEuler().z;
    // Neighbours do not move in step.
    _time = static_cast<float>(node().SiblingIndex()) * 0.37f;
}

void IdleMotion::OnFrame() {
    _time += Time::UnscaledDelta() * _speed;
    switch (_style) {
    case Idle::Pulse: return node().SetLocalScale(_restScale * (1.02f + 0.04f * Wave(_time, 1)));
    case Idle::Twinkle: return node().SetLocalScale(_restScale * (0.75f + 0.3f * Wave(_time, 1.3f)));
    case Idle::Spin: return node().SetLocalEuler({0, 0, _restAngle - 12 * _time});
    case Idle::Bob: node().Get<Widget>()->Offset.y = 6 * Wave(_time, 1.2f); return;
    case Idle::Wiggle:
        // Above zero only while the slow wave exceeds 0.5, a third of its period. It wiggles for
        // about 0.73 s and then rests for the remaining 1.47 s.
        const float burst = std::max(0.0f, 2 * Wave(_time, 2.2f) - 1);
        return node().SetLocalEuler({0, 0, _restAngle + 9 * burst * Wave(_time, 0.2f)});
    }
}

void BarTrail::OnLateFrame() {
    constexpr float kHoldSeconds = 0.4f;
    constexpr float kDrainPerSecond = 1.2f;
    Picture& trail = *node().Get<Picture>();
    const float goal = Leader->FillAmount();
    // On the first frame, or once the leader has caught up or risen, the trail snaps to it and
    // disappears.
    if (std::exchange(_fresh, false) || trail.FillAmount() <= goal) {
        trail.SetFillAmount(goal);
        trail.SetAlpha(0);
        _lag = 0;
        return;
    }
    trail.SetAlpha(1);
    _lag += Time::UnscaledDelta();
    // After a drop from 0.9 to 0.3 the trail holds for 0.4 s, then drains for 0.5 s. A further
    // drop in the meantime does not restart the hold.
    if (_lag > kHoldSeconds)
        trail.SetFillAmount(MoveTowards(trail.FillAmount(), goal, kDrainPerSecond * Time::UnscaledDelta()));
}

void CountTicks::OnLateFrame() {
    constexpr float kTickGap = 0.06f; // s: a count of a frame a number would buzz
    _sinceTick += Time::UnscaledDelta();
    const std::string& text = node().Get<Label>()->Text();
    if (text == _shown)
        return;
    // Remembered even when no tick follows, so a change that comes too soon is dropped rather than
    // played late. The first text is silent as well.
    _shown = text;
    if (std::exchange(_fresh, false) || _sinceTick < kTickGap)
        return;
    _sinceTick = 0;
    Sound::PlayOneShot(_sound);
}

} // namespace gm::ui
