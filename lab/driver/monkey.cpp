/*
 * Plays the game at random from a seed and collects what goes wrong. Each turn draws one weighted
 * action, carries it out through the player or the engine, lets some frames pass and then looks
 * for logged failures, negative balances and screens with nothing to press. Restarts of the game
 * happen within a run, so frames are counted across them. The random draws share one generator, so
 * adding, dropping or reordering a draw changes everything that a given seed does afterwards.
 */
#include "lab/driver/monkey.h"

#include "app/launch.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/save/progress_game.h"

#include <algorithm>
#include <array>

namespace gm {
namespace {

// Keys that the game listens to, and a few that it does not.
constexpr std::array kKeys = {Key::W,   Key::A,    Key::S,     Key::D,      Key::Left,   Key::Right,
                              Key::Up,  Key::Down, Key::Space, Key::Shift,  Key::Enter,  Key::Q,
                              Key::E,   Key::R,    Key::F,     Key::Digit1, Key::Digit2, Key::Digit3,
                              Key::Tab, Key::F12,  Key::M,     Key::P};

constexpr int kRememberedActions = 8;
// A run ends early at this many different problems.
constexpr int kMostProblems = 10;
// A screen with nothing to press for this long cannot be left.
constexpr float kLongestWithNothingToPress = 120; // seconds

// Converts game time to whole frames, as waits and limits here are counted in frames and not in
// real time.
int FramesIn(float seconds) {
    return RoundToInt(seconds * Time::kFramesPerSecond);
}

// A widget counts only when nothing covers it and it is interactable, the same test that the
// tapping actions use.
bool CanPressSomething() {
    for (const Pressable& pressable : FindPressables()) {
        if (!pressable.Covered && pressable.Interactable)
            return true;
    }
    return false;
}

// The balances that must never drop below zero, by name.
std::vector<std::pair<const char*, int>> Balances() {
    const Progress::Game& game = Progress::game();
    return {{"rubies", game.Currency},
            {"alloy", game.Alloy},
            {"chems", game.Chems},
            {"electronics", game.Electronics},
            {"energy cells", game.Energycell},
            {"stars", game.Stars},
            {"golden keys", game.GoldenKeys},
            {"silver keys", game.SilverKeys}};
}

} // namespace

// A row of the table in Act: the name goes into the trace, and the weight is relative to the sum
// of all weights, so the weights need not add up to 100.
struct Monkey::Action {
    const char* Name;
    float Weight;
    void (Monkey::*Do)();
};

Monkey::Monkey(Session& session, Options options)
    : _session(session), _player(session), _options(options), _random(options.Seed * 7919 + 13) {
    Launch();
    // The start-up completes the save's records; only then can a save be prepared, and it counts from the next launch.
    _session.RunFrames(FramesIn(1));
    if (_options.Start != SaveStart::New) {
        PrepareSave(_options.Start);
        RestartGame();
    }
    // Taken after the save is prepared and the game restarted, so the start-up uses up none of the
    // frames asked for.
    _startFrame = Frames();
}

void Monkey::Launch() {
    InstallGame();
    LaunchGame();
    _session.RunFrames();
}

// The engine's count covers the present launch only; RestartGame adds the count of each earlier
// one to _framesBefore.
int Monkey::Frames() const {
    return _framesBefore + static_cast<int>(Time::FrameCount());
}

// The limit is checked between actions, so the last one may run past it.
std::vector<std::string> Monkey::Run() {
    while (Frames() - _startFrame < _options.Frames && static_cast<int>(_problems.size()) < kMostProblems)
        Act();
    return _problems;
}

void Monkey::Act() {
    static const Action kActions[] = {
        {"tap a widget", 34, &Monkey::TapWidget},
        {"tap anywhere", 8, &Monkey::TapAnywhere},
        {"tap on the map", 8, &Monkey::TapMapThing},
        {"tap to go on", 12, &Monkey::TapGoButton},
        {"drag", 10, &Monkey::DragAnywhere},
        {"press a key", 14, &Monkey::PressKey},
        {"back", 7, &Monkey::PressBack},
        {"lose focus", 2, &Monkey::LoseFocus},
        {"pause", 2, &Monkey::Pause},
        {"jump the clock", 2, &Monkey::JumpClock},
        {"restart", 0.5f, &Monkey::RestartGame},
        {"wait", 12, &Monkey::Idle},
    };
    float total = 0;
    for (const Action& action : kActions)
        total += action.Weight;
    // The weights sum to 111.5. A pick of 45 falls to 11 after the first row, to 3 after the
    // second and to -5 after the third, so it taps on the map.
    float pick = _random.Range(0.f, total);
    for (const Action& action : kActions) {
        pick -= action.Weight;
        // The last row is taken in any case, since rounding in the subtractions could leave the
        // pick just above zero.
        if (pick <= 0 || &action == &std::end(kActions)[-1]) {
            const int before = Frames();
            // Counted before the action, which may lead to another screen; the line given to Look
            // names the screen reached afterwards.
            ++_scenes[ScreenName()];
            (this->*action.Do)();
            ++_actions;
            // A hand takes a moment between two things, and a screen its time to answer.
            _session.RunFrames(_random.Range(4, 40));
            // The exchange empties _target, so an action that sets none does not show the target
            // of an earlier one.
            Look(fmt::format("{} {}at frame {} on {}", action.Name, std::exchange(_target, {}), before, ScreenName()));
            return;
        }
    }
}

// What must never happen, looked for after every action.
void Monkey::Look(std::string_view action) {
    if (_options.Trace)
        fmt::print("{}\n", action);
    // Remembered before the checks, so that a report's list ends with the action that has just
    // run.
    _lastActions.emplace_back(action);
    if (_lastActions.size() > kRememberedActions)
        _lastActions.pop_front();

    for (const std::string& failure : _session.TakeFailures())
        Report("the game logged " + failure);
    for (const auto& [name, balance] : Balances()) {
        if (balance < 0)
            Report(fmt::format("{} fell to {}", name, balance));
    }
    // A game that asked to quit is started again so that the run can go on. The test for something
    // to press is skipped, as the new launch has yet to show its screen.
    if (_session.engine().IsQuitRequested()) {
        RestartGame();
        return;
    }
    if (CanPressSomething()) {
        _nothingToPressSince.reset();
        return;
    }
    // Holds the frame at which the screen was first seen with nothing to press; any look that
    // finds something clears it, so only an unbroken stretch counts.
    if (!_nothingToPressSince)
        _nothingToPressSince = Frames();
    if (Frames() - *_nothingToPressSince > FramesIn(kLongestWithNothingToPress))
        Report(fmt::format("nothing could be pressed on {} for {} s", ScreenName(), kLongestWithNothingToPress));
}

void Monkey::Report(std::string problem) {
    // Compared by the problem's text alone, before the actions are added, so a fault that repeats
    // at every look is kept once, with the actions that first led to it. Another balance value or
    // screen name makes another text, and so another problem.
    if (!_seen.insert(problem).second)
        return;
    std::string lastActions;
    for (const std::string& action : _lastActions)
        lastActions += "\n    after: " + action;
    _problems.push_back(problem + lastActions);
}

std::string Monkey::ScreenName() const {
    const Node& scene = World::Current().ActiveSceneRoot();
    return scene.Name().empty() ? "no scene" : scene.Name();
}

Vec2 Monkey::AnyPoint() {
    const Vec2 screen = Interface::ScreenSize();
    return {_random.Range(0.f, screen.x), _random.Range(0.f, screen.y)};
}

// Favours what it has pressed least, so that it wanders on into briefings, levels and shops instead of tapping the
// same big buttons of the map for ever.
void Monkey::TapWidget() {
    std::vector<Pressable> open;
    std::vector<float> weights;
    float total = 0;
    for (Pressable& pressable : FindPressables()) {
        if (pressable.Covered || !pressable.Interactable)
            continue;
        // A widget never pressed weighs 1, one pressed three times 0.25. Name and text together
        // make the key, so a button whose text changes counts as new.
        const float weight = 1.f / static_cast<float>(1 + _pressed[pressable.Name + pressable.Text]);
        weights.push_back(weight);
        total += weight;
        open.push_back(std::move(pressable));
    }
    if (open.empty()) {
        Idle();
        return;
    }
    float pick = _random.Range(0.f, total);
    size_t chosen = 0;
    // With weights 1 and 0.25, a pick of 1.1 leaves 0.1 after the first and so takes the second.
    // The bound is tested first, which keeps the index inside the list whatever the rounding.
    while (chosen + 1 < open.size() && (pick -= weights[chosen]) > 0)
        ++chosen;
    // The text and name are read from the list before the tap, which may run frames and change the
    // screen.
    ++_pressed[open[chosen].Name + open[chosen].Text];
    _target = fmt::format("\"{}\" {} ", open[chosen].Text, open[chosen].Name);
    _player.TapAt(open[chosen].TapPoint);
}

// A player heads for the buttons that lead on more often than for the others.
void Monkey::TapGoButton() {
    static constexpr std::array<std::string_view, 6> kGoTexts = {"PLAY", "GO", "GO!", "START", "NEXT", "CONTINUE"};
    for (const Pressable& pressable : FindPressables()) {
        if (!pressable.Covered && pressable.Interactable &&
            std::ranges::find(kGoTexts, pressable.Text) != kGoTexts.end()) {
            _target = pressable.Text + " ";
            return _player.TapAt(pressable.TapPoint);
        }
    }
    // With no such button open it tries the map's things, and that in turn falls back to any point
    // on the screen.
    TapMapThing();
}

// The map's levels, cinema and rocket are things in the world, not widgets: a finger finds them where they are drawn.
void Monkey::TapMapThing() {
    const Camera* camera = Camera::Main();
    std::vector<Vec2> targets;
    for (const Ref<Collider>& collider : FindComponents<Collider>()) {
        const Node& node = collider->node();
        const bool isMapThing = node.HasTag(Map_ClickManager::kLevelTag) || node.HasTag(Map_ClickManager::kCinemaTag) ||
                                node.HasTag(Map_ClickManager::kRocketTag);
        const Bounds bounds = collider->WorldBounds();
        // Without a main camera nothing can be projected, so the list stays empty and the tap goes
        // anywhere.
        if (!camera || !isMapThing || bounds.IsEmpty())
            continue;
        const Vec3 onScreen = camera->WorldToScreen(bounds.Center());
        // A centre behind the camera would also project to a point, though nothing is drawn there.
        if (onScreen.z > 0)
            targets.push_back({onScreen.x, onScreen.y});
    }
    if (targets.empty())
        return TapAnywhere();
    const Vec2 target = targets[static_cast<size_t>(_random.Range(0, static_cast<int>(targets.size())))];
    _target = fmt::format("({:.0f}, {:.0f}) ", target.x, target.y);
    _player.TapAt(target);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    _target = fmt::format("({:.0f}, {:.0f}) ", point.x, point.y);
    _player.TapAt(point);
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint();
    _player.Drag(from, AnyPoint(), _random.Range(0.05f, 1.f));
}

void Monkey::PressKey() {
    const Key key = kKeys[static_cast<size_t>(_random.Range(0, static_cast<int>(kKeys.size())))];
    // Three presses in ten are held, for 0.3 to 3 seconds, as driving needs; the others are given
    // no holding time.
    _player.Press(key, _random.Chance(0.3f) ? _random.Range(0.3f, 3.f) : 0.f);
}

void Monkey::PressBack() {
    _player.Back();
}

void Monkey::LoseFocus() {
    // The engine and the input are told separately, as a window would do it. Frames run while
    // unfocused, so that the game lives through the state before focus returns.
    _session.engine().SetFocused(false);
    Input::InjectFocusLoss();
    _session.RunFrames(_random.Range(1, 30));
    _session.engine().SetFocused(true);
    _session.RunFrames();
}

void Monkey::Pause() {
    // The pause is always lifted again here, since later actions count on a running game.
    _session.engine().SetPaused(true);
    _session.RunFrames(_random.Range(1, 30));
    _session.engine().SetPaused(false);
    _session.RunFrames();
}

// Mostly forward, by up to two days; now and then a little back, as a phone's clock is set right.
void Monkey::JumpClock() {
    const double hours = _random.Chance(0.8f) ? _random.Range(0.1f, 48.f) : -_random.Range(0.1f, 3.f);
    InjectWallClock(DateTime::UtcNow().AddHours(hours));
    _session.RunFrames();
}

void Monkey::RestartGame() {
    // Must be read before the restart, after which the engine counts from zero; otherwise Frames
    // would fall back and the run would last longer than asked.
    _framesBefore += static_cast<int>(Time::FrameCount());
    // Half of the restarts follow at once, the others after up to 30 hours away, so that whatever
    // depends on time passed gets its turn.
    const double awayHours = _random.Chance(0.5f) ? 0.0 : _random.Range(0.f, 30.f);
    _session.Restart(TimeSpan::FromHours(awayHours));
    Launch();
    ++_restarts;
}

void Monkey::Idle() {
    // Waits from one frame up to about two seconds of game time; TapWidget also comes here when
    // nothing is open.
    _session.RunFrames(_random.Range(1, FramesIn(2)));
}

} // namespace gm
