/*
 * Runs one layer: it picks the state to play, moves its clock, poses the channels and fires timed
 * events. Advance does this in a fixed order, with at most one change of state after the first
 * entry. Callbacks may reset the machine at any step, so the running methods compare _resets with
 * the count they started with and stop when it differs.
 */
#include "engine/animation/state_machine.h"

namespace gm {
namespace {

// Added to the clock so that a sum of frame times that lands a hair short of a key or event still
// reaches it.
constexpr double kRounding = 1e-5; // seconds

} // namespace

AnimState& StateMachine::AddState(std::string name) {
    return _states.emplace_back(std::move(name), _channels);
}

Transition& StateMachine::AddTransition(AnimId from, AnimId to) {
    if ((from != kAnyState && !FindState(from)) || !FindState(to))
        throw std::logic_error("a transition names an unknown state: add both states first");
    return _transitions.emplace_back(from, to);
}

AnimState* StateMachine::FindState(AnimId id) {
    const auto found = std::ranges::find_if(_states, [id](const AnimState& state) { return id == state.Name(); });
    return found == _states.end() ? nullptr : &*found;
}

bool StateMachine::Reads(AnimId parameter) const {
    return std::ranges::any_of(_transitions, [parameter](const Transition& way) { return way.Reads(parameter); });
}

bool StateMachine::ShowsNothingIn(AnimId state) {
    const AnimState* found = FindState(state);
    // A blank state still shows something if the layer has channels, as entering it sends them
    // back to rest. A transition out of it could also lead to a state that does show something.
    return found && found->IsBlank() && _channels.empty() &&
           std::ranges::none_of(
               _transitions, [state](const Transition& way) { return way._from == state || way._from == kAnyState; });
}

const AnimState* StateMachine::Playing() const {
    return _current || _states.empty() ? _current : &_states.front();
}

float StateMachine::NormalizedTime() const {
    if (!_current)
        return 0;
    // The clock is not wrapped, so loops run past 1: 5 s into a loop of 2 s gives 2.5. A state
    // without length counts as finished from the start.
    return _current->_length > 0 ? static_cast<float>((_time + kRounding) / _current->_length) : 1;
}

void StateMachine::Reset() {
    _current = nullptr;
    _requested.reset();
    // Tells an Advance, Enter or FireEvents further up the call stack that its state is gone.
    ++_resets;
}

void StateMachine::Advance(float seconds, AnimParameters& parameters) {
    const int resets = _resets;
    // A pending request skips the first state altogether.
    if (!_current && !_requested && !_states.empty()) {
        Enter({&_states.front(), 0, 0});
        if (resets == _resets)
            Pose(); // what the next state fades from
    }
    if (const auto change = resets == _resets ? NextChange(parameters) : std::nullopt)
        Enter(*change);
    // A callback may have reset the machine just now, or it has no states.
    if (!_current)
        return;

    // A state entered in this advance already receives the whole of its time.
    _time += seconds;
    _fadeElapsed += seconds;
    if (!_settled)
        Pose();
    // Each window starts where the last one ended, so no event is missed or fired twice between
    // frames.
    if (resets == _resets)
        FireEvents(std::exchange(_firedUntil, _time + kRounding), _time + kRounding);
}

std::optional<StateMachine::Request> StateMachine::NextChange(AnimParameters& parameters) {
    // A request goes ahead of every transition.
    if (_requested || !_current)
        return std::exchange(_requested, std::nullopt);

    const AnimId playing = _current->Name();
    const float progress = NormalizedTime();
    // The first open transition wins, in the order they were added, and only that one takes its
    // triggers.
    for (const Transition& transition : _transitions) {
        if (transition.IsOpen(playing, progress, parameters)) {
            transition.TakeTriggers(parameters);
            return Request{FindState(transition._to), transition._fadeSeconds, 0};
        }
    }
    return std::nullopt;
}

void StateMachine::Enter(const Request& request) {
    const int resets = _resets;
    if (const AnimState* leaving = _current) {
        for (const auto& behaviour : leaving->_behaviours)
            Guarded("a state's exit", [&] { behaviour->OnStateExit(); });
        leaving->_left.Fire();
    }
    // An exit callback has reset the machine, so the change is dropped.
    if (resets != _resets)
        return;

    _current = request.State;
    _time = request.NormalizedTime * _current->_length;
    // Just before the starting time, so that an event due exactly then still fires while earlier
    // ones are skipped.
    _firedUntil = _time - kRounding;
    _fadeSeconds = request.FadeSeconds;
    _fadeElapsed = 0;
    _settled = false;
    for (Channel& channel : _channels)
        channel.BeginState();

    // Goes through the request, because an entry callback that resets the machine clears _current.
    for (const auto& behaviour : request.State->_behaviours)
        Guarded("a state's entry", [&] { behaviour->OnStateEnter(); });
    request.State->_entered.Fire();
}

void StateMachine::Pose() {
    const AnimState& state = *_current;
    // Without a fade this is 1 from the start, and SmoothStep never sees an empty range.
    const float fade = _fadeElapsed < _fadeSeconds ? SmoothStep(0, _fadeSeconds, _fadeElapsed) : 1;
    // Close to the end, the nudge makes the last key's value come out exactly.
    const double time = _time + kRounding >= state._length ? _time + kRounding : _time;
    // Once settled, the pose cannot change until another state is entered, so Advance stops posing
    // it.
    _settled = fade == 1 && time >= state._length && !state._loops && state._drivers.empty();

    for (Channel& channel : _channels) {
        const auto value = state.Sample(channel, time);
        if (value || !state._keepsPose)
            channel.Apply(value, fade);
    }
    for (const auto& driver : state._drivers)
        driver(static_cast<float>(_time));
}

void StateMachine::FireEvents(double from, double to) {
    const AnimState& state = *_current;
    if (state._events.empty() || !_firesEvents)
        return;
    const int resets = _resets;
    const bool loops = state._loops && state._length > 0;
    // At entry the window starts just below zero, which would otherwise floor to lap -1.
    const int firstLap = loops ? std::max(0, FloorToInt(from / state._length)) : 0;
    const int lastLap = loops ? FloorToInt(to / state._length) : 0;

    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (const auto& event : state._events) {
            const double due = static_cast<double>(lap) * state._length + event.Time;
            // With a loop of 2 s and an event at 0.5 s, a window from 1.9 to 4.6 covers laps 0 to
            // 2 and fires at 2.5 and 4.5. The open start and closed end keep neighbouring windows
            // from sharing an event.
            if (due > from && due <= to && resets == _resets)
                Guarded("an animation's event", event.Fire);
        }
    }
}

RefList<StateBehaviour> StateMachine::Behaviours() const {
    RefList<StateBehaviour> all;
    // Covers all states of the layer, not just the one that is playing.
    for (const AnimState& state : _states) {
        for (const auto& behaviour : state._behaviours)
            all.emplace_back(*behaviour);
    }
    return all;
}

} // namespace gm
