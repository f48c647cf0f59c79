#include "lab/driver/x_input.h"

#include "engine/render/screen.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace gm {
namespace {

constexpr int kSearches = 50; // a tenth of a second apart, while the window manager takes the new window on

// X's names for the keys that are no letter, digit or function key.
constexpr std::pair<Key, const char*> kKeyNames[] = {
    {Key::Left, "Left"},     {Key::Right, "Right"},       {Key::Up, "Up"},
    {Key::Down, "Down"},     {Key::Space, "space"},       {Key::Enter, "Return"},
    {Key::Escape, "Escape"}, {Key::Tab, "Tab"},           {Key::Backspace, "BackSpace"},
    {Key::Shift, "Shift_L"}, {Key::Control, "Control_L"}, {Key::Alt, "Alt_L"},
};

std::string XKeyName(Key key) {
    const int code = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z)
        return std::string(1, static_cast<char>('a' + code - static_cast<int>(Key::A)));
    if (key >= Key::Digit0 && key <= Key::Digit9)
        return std::to_string(code - static_cast<int>(Key::Digit0));
    if (key >= Key::F1 && key <= Key::F12)
        return fmt::format("F{}", code - static_cast<int>(Key::F1) + 1);
    if (key >= Key::Keypad0 && key <= Key::Keypad9)
        return fmt::format("KP_{}", code - static_cast<int>(Key::Keypad0));
    for (const auto& [named, name] : kKeyNames) {
        if (key == named)
            return name;
    }
    throw std::invalid_argument(fmt::format("no X name for key {}", code));
}

// The engine's pixels run up from the bottom left, the window's down from the top left.
std::pair<int, int> WindowPixel(Vec2 point) {
    const int x = std::clamp(static_cast<int>(point.x), 0, Screen::Width() - 1);
    const int y = std::clamp(static_cast<int>(Screen::Height() - point.y), 0, Screen::Height() - 1);
    return {x, y};
}

// Waits for the child and reads all it printed; none when it failed.
std::optional<std::string> Collect(pid_t child, int output) {
    std::string printed;
    char buffer[256];
    for (ssize_t count; (count = read(output, buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<size_t>(count));
    close(output);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return printed;
}

// Throws only when xdotool cannot be started.
std::optional<std::string> TryXdotool(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>("xdotool")};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int pipe_[2];
    if (pipe(pipe_) != 0)
        throw std::runtime_error("no pipe for xdotool");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_[0]);
    pid_t child = 0;
    const int started = posix_spawnp(&child, "xdotool", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_[1]);
    if (started != 0) {
        close(pipe_[0]);
        throw std::runtime_error("xdotool cannot be started: is it installed?");
    }
    return Collect(child, pipe_[0]);
}

// Gives what it printed, and throws when it fails.
std::string RunXdotool(const std::vector<std::string>& arguments) {
    const std::optional<std::string> printed = TryXdotool(arguments);
    if (!printed)
        throw std::runtime_error(fmt::format("xdotool {} failed", arguments.front()));
    return *printed;
}

} // namespace

XInput::XInput() {
    const std::string pid = std::to_string(getpid());
    for (int search = 0; search < kSearches && _window.empty(); ++search) {
        // It fails while it finds nothing.
        if (const std::optional<std::string> found = TryXdotool({"search", "--pid", pid}))
            _window = found->substr(0, found->find('\n'));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (_window.empty())
        throw std::runtime_error("the game's window was not found on the X display");
    // Without a window manager to ask, the focus is simply given.
    if (!TryXdotool({"windowactivate", "--sync", _window}))
        RunXdotool({"windowfocus", "--sync", _window});
}

void XInput::SendKey(Key key, bool down) {
    RunXdotool({down ? "keydown" : "keyup", XKeyName(key)});
}

void XInput::MovePointer(Vec2 point, std::string_view button) {
    const auto [x, y] = WindowPixel(point);
    std::vector<std::string> arguments{"mousemove", "--window", _window, std::to_string(x), std::to_string(y)};
    if (!button.empty()) {
        arguments.emplace_back(button);
        arguments.emplace_back("1");
    }
    RunXdotool(arguments);
}

} // namespace gm
