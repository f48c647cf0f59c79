/*
 * Run splits the text into lines, and RunStep looks up each line's first word in a table of
 * methods, which take their own arguments from the same Words. The steps act through the player or
 * straight on the session, input and clock. A step must use up its words and leave no logged
 * failure, or the run ends there.
 */
#include "lab/driver/script.h"

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "gameplay/save/progress.h"

#include <deque>
#include <iomanip>
#include <map>
#include <sstream>

namespace gm {

// The words of one step. Quotes keep words together, and # starts a comment.
class Script::Words {
public:
    // The # counts only where a word would begin, so a#b stays one word. The line: tap "New game"
    // # go, gives two words, and a blank or comment line gives none.
    explicit Words(std::string_view line) {
        std::istringstream stream{std::string(line)};
        for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
            _words.push_back(word);
    }

    bool IsEmpty() const { return _words.empty(); }
    bool NextIsNumber() const { return !IsEmpty() && ParseFloat(_words.front()); }

    std::string Take() {
        if (IsEmpty())
            throw std::runtime_error("a word is missing");
        std::string word = std::move(_words.front());
        _words.pop_front();
        return word;
    }

    // Removes the word only when it matches; otherwise it stays for the next reader.
    bool TakeIf(std::string_view word) { return !IsEmpty() && _words.front() == word && !Take().empty(); }

    float Number() {
        if (!NextIsNumber())
            throw std::runtime_error("a number is missing");
        return *ParseFloat(Take());
    }

    // The fallback is for a missing word only: a word that is no number still throws.
    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
    // Braces fix the order of evaluation, so x is read before y.
    Vec2 Point() { return {Number(), Number()}; }

private:
    std::deque<std::string> _words;
};

Script::Script(Session& session, LaunchTarget target, std::ostream& output)
    : _session(session), _player(session), _target(std::move(target)), _output(output) {
    Launch();
}

// Needed again after each restart, since the new engine starts without the game.
void Script::Launch() {
    InstallGame();
    LaunchGame(_target);
    _session.RunFrames();
}

void Script::Run(std::string_view text) {
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        // Blank and comment lines are counted too, so the number in an error matches the text.
        ++lineNumber;
        Words words(line);
        try {
            if (!words.IsEmpty())
                RunStep(words);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {} ({}): {}", lineNumber, Trim(line), error.what()));
        }
    }
}

void Script::RunStep(Words& words) {
    static const std::map<std::string, void (Script::*)(Words&)> kSteps = {
        {"wait", &Script::Wait},       {"key", &Script::PressKey}, {"tap", &Script::Tap},
        {"hold", &Script::Hold},       {"drag", &Script::Drag},    {"clock", &Script::Clock},
        {"restart", &Script::Restart}, {"shot", &Script::Shot},    {"widgets", &Script::Widgets},
        {"save", &Script::Save},
    };
    const auto step = kSteps.find(words.Take());
    if (step == kSteps.end())
        throw std::runtime_error("no such step: see docs/lab.md");
    (this->*step->second)(words);
    // Only the step knows how many words it takes, so leftovers are found after it has run.
    if (!words.IsEmpty())
        throw std::runtime_error("too many words: put a text with spaces in quotes");
    // Failures logged during the launch surface here too, at the first step.
    if (const auto failures = _session.TakeFailures(); !failures.empty())
        throw std::runtime_error("the game logged " + failures.front());
    ++_stepsRun;
}

void Script::Wait(Words& words) {
    // A word that reads as a number is taken as seconds, even in quotes; any other is a widget or
    // text to wait for, for 10 seconds unless a number follows.
    if (words.NextIsNumber()) {
        _session.RunSeconds(words.Number());
        return;
    }
    const std::string awaited = words.Take();
    _player.WaitFor(awaited, words.NumberOr(10));
}

void Script::PressKey(Words& words) {
    const auto key = KeyFromName(words.Take());
    if (!key)
        throw std::runtime_error("no such key");
    // "down" and "up" run no frames themselves, so a key can stay held through the steps between
    // them.
    if (words.TakeIf("down"))
        Input::InjectKey(*key, true);
    else if (words.TakeIf("up"))
        Input::InjectKey(*key, false);
    else
        _player.Press(*key, words.NumberOr(0));
}

void Script::Tap(Words& words) {
    if (words.TakeIf("at"))
        _player.TapAt(words.Point());
    else
        _player.Tap(words.Take());
}

void Script::Hold(Words& words) {
    // Taken in its own statement, because the order in which call arguments are evaluated is not
    // fixed.
    const std::string widget = words.Take();
    _player.Hold(widget, words.Number());
}

void Script::Drag(Words& words) {
    const Vec2 from = words.Point();
    const Vec2 to = words.Point();
    _player.Drag(from, to, words.NumberOr(0.3f));
}

void Script::Clock(Words& words) {
    // Hours count from the game's present time, so 24 skips a day and -1 goes back an hour.
    InjectWallClock(DateTime::UtcNow().AddHours(words.Number()));
}

void Script::Restart(Words&) {
    _session.Restart();
    Launch();
}

void Script::Shot(Words& words) {
    const std::string file = words.Take();
    if (!Graphics::Current().Capture().SavePng(file))
        throw std::runtime_error("cannot write " + file);
}

void Script::Widgets(Words&) {
    _output << _player.DescribeWidgets();
}

void Script::Save(Words&) {
    _output << Progress::instance().SavedText();
}

} // namespace gm
