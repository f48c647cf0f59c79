#include "lab/driver/monkey.h"

#include "app/launch.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"
#include "gameplay/save/progress_game.h"

#include <array>

namespace gm {
namespace {

// Keys that the game listens to, and a few that it does not.
constexpr std::array kKeys = {Key::W,   Key::A,    Key::S,     Key::D,      Key::Left,   Key::Right,
                              Key::Up,  Key::Down, Key::Space, Key::Shift,  Key::Enter,  Key::Q,
                              Key::E,   Key::R,    Key::F,     Key::Digit1, Key::Digit2, Key::Digit3,
                              Key::Tab, Key::F12,  Key::M,     Key::P};

constexpr int kRememberedActions = 8;
constexpr int kMostProblems = 10;
// A screen with nothing to press for this long cannot be left.
constexpr float kLongestWithNothingToPress = 120; // seconds

int FramesIn(float seconds) {
    return RoundToInt(seconds * Time::kFramesPerSecond);
}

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
    _startFrame = Frames();
}

void Monkey::Launch() {
    InstallGame();
    LaunchGame();
    _session.RunFrames();
}

int Monkey::Frames() const {
    return _framesBefore + static_cast<int>(Time::FrameCount());
}

std::vector<std::string> Monkey::Run() {
    while (Frames() - _startFrame < _options.Frames && static_cast<int>(_problems.size()) < kMostProblems)
        Act();
    return _problems;
}

void Monkey::Act() {
    static const Action kActions[] = {
        {"tap a widget", 40, &Monkey::TapWidget},
        {"tap anywhere", 10, &Monkey::TapAnywhere},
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
    float pick = _random.Range(0.f, total);
    for (const Action& action : kActions) {
        pick -= action.Weight;
        if (pick <= 0 || &action == &std::end(kActions)[-1]) {
            const int before = Frames();
            ++_scenes[ScreenName()];
            (this->*action.Do)();
            ++_actions;
            Look(fmt::format("{} at frame {} on {}", action.Name, before, ScreenName()));
            return;
        }
    }
}

// What must never happen, looked for after every action.
void Monkey::Look(std::string_view action) {
    _lastActions.emplace_back(action);
    if (_lastActions.size() > kRememberedActions)
        _lastActions.pop_front();

    for (const std::string& failure : _session.TakeFailures())
        Report("the game logged " + failure);
    for (const auto& [name, balance] : Balances()) {
        if (balance < 0)
            Report(fmt::format("{} fell to {}", name, balance));
    }
    if (_session.engine().IsQuitRequested()) {
        RestartGame();
        return;
    }
    if (CanPressSomething()) {
        _nothingToPressSince.reset();
        return;
    }
    if (!_nothingToPressSince)
        _nothingToPressSince = Frames();
    if (Frames() - *_nothingToPressSince > FramesIn(kLongestWithNothingToPress))
        Report(fmt::format("nothing could be pressed on {} for {} s", ScreenName(), kLongestWithNothingToPress));
}

void Monkey::Report(std::string problem) {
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

void Monkey::TapWidget() {
    std::vector<Pressable> open;
    for (Pressable& pressable : FindPressables()) {
        if (!pressable.Covered && pressable.Interactable)
            open.push_back(std::move(pressable));
    }
    if (open.empty()) {
        Idle();
        return;
    }
    const Pressable& chosen = open[static_cast<size_t>(_random.Range(0, static_cast<int>(open.size())))];
    _player.TapAt(chosen.TapPoint);
}

void Monkey::TapAnywhere() {
    _player.TapAt(AnyPoint());
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint();
    _player.Drag(from, AnyPoint(), _random.Range(0.05f, 1.f));
}

void Monkey::PressKey() {
    const Key key = kKeys[static_cast<size_t>(_random.Range(0, static_cast<int>(kKeys.size())))];
    _player.Press(key, _random.Chance(0.3f) ? _random.Range(0.3f, 3.f) : 0.f);
}

void Monkey::PressBack() {
    _player.Back();
}

void Monkey::LoseFocus() {
    _session.engine().SetFocused(false);
    Input::InjectFocusLoss();
    _session.RunFrames(_random.Range(1, 30));
    _session.engine().SetFocused(true);
    _session.RunFrames();
}

void Monkey::Pause() {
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
    _framesBefore += static_cast<int>(Time::FrameCount());
    const double awayHours = _random.Chance(0.5f) ? 0.0 : _random.Range(0.f, 30.f);
    _session.Restart(TimeSpan::FromHours(awayHours));
    Launch();
    ++_restarts;
}

void Monkey::Idle() {
    _session.RunFrames(_random.Range(1, FramesIn(2)));
}

} // namespace gm
