/*
 * Translates SDL events into `Input::Inject...` calls. `FeedInput` picks the handler by event
 * type; keys go through a table of scan code runs, while mouse and fingers share the touch calls,
 * with positions turned into screen pixels. Mouse events that SDL makes from touches, and touches
 * it makes from the mouse, are dropped, so that one gesture is not fed twice. The only state kept
 * here is which finger holds which small id.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace gm {
namespace {

// A run of scan codes that maps onto a run of keys.
struct KeyRun {
    SDL_Scancode firstCode;
    Key firstKey;
    int length = 1;
};

// SDL orders digits 1 to 9 and then 0, on the keypad too, whereas `Key` starts at 0, so zero needs
// a run of its own. Runs must not share a scan code, or one press would be injected twice; several
// codes may feed one key, as both Shift keys do.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},        {SDL_SCANCODE_1, Key::Digit1, 9},    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_F1, Key::F1, 12},      {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},      {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},   {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_TAB, Key::Tab},        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_LSHIFT, Key::Shift},   {SDL_SCANCODE_RSHIFT, Key::Shift},   {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control},  {SDL_SCANCODE_LALT, Key::Alt},       {SDL_SCANCODE_KP_1, Key::Keypad1, 9},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
};

void FeedKey(const SDL_KeyboardEvent& event) {
    // Auto-repeat sends further key-downs while a key is held; only the first is a press.
    if (event.repeat)
        return;
    for (const KeyRun& run : kKeyRuns) {
        // For C, the run at A gives offset 2, hence Key::A + 2 = Key::C. A code outside every run
        // injects nothing.
        const int offset = event.keysym.scancode - run.firstCode;
        if (offset < 0 || offset >= run.length)
            continue;
        Input::InjectKey(static_cast<Key>(static_cast<int>(run.firstKey) + offset), event.type == SDL_KEYDOWN);
    }
}

// From fractions of the window, measured from its top left.
Vec2 ToScreen(float across, float down) {
    return {across * Screen::Width(), (1 - down) * Screen::Height()};
}

Vec2 MousePosition(Uint32 windowId, int x, int y) {
    // Starting at 1 keeps the divisions below finite if SDL writes no size.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &width, &height);
    // The half aims at the pixel's centre. Going through fractions lets the window's size differ
    // from the screen's, as on high-density displays.
    return ToScreen((x + 0.5f) / width, (y + 0.5f) / height);
}

void FeedMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT)
        return;
    const auto inject = event.type == SDL_MOUSEBUTTONDOWN ? Input::InjectTouchDown : Input::InjectTouchUp;
    inject(Input::kMouse, MousePosition(event.windowID, event.x, event.y));
}

// The system's finger ids are arbitrary; ours are the lowest free small numbers.
void FeedFinger(const SDL_TouchFingerEvent& event) {
    static std::array<std::optional<SDL_FingerID>, 10> fingers;
    if (event.touchId == SDL_MOUSE_TOUCHID)
        return;
    const bool lands = event.type == SDL_FINGERDOWN;
    // A landing finger looks for the first empty slot, any other event for the slot that holds its
    // finger. With all ten taken, a further finger is ignored, and so are its later moves and
    // lift.
    const auto slot = std::ranges::find(fingers, lands ? std::nullopt : std::optional(event.fingerId));
    if (slot == fingers.end())
        return;

    const int id = static_cast<int>(slot - fingers.begin());
    const Vec2 position = ToScreen(event.x, event.y);
    if (lands) {
        *slot = event.fingerId;
        Input::InjectTouchDown(id, position);
    } else if (event.type == SDL_FINGERUP) {
        // The id is free for the next finger at once: if 0 lifts while 1 stays down, the next to
        // land becomes 0 and 1 keeps its number.
        slot->reset();
        Input::InjectTouchUp(id, position);
    } else {
        Input::InjectTouchMove(id, position);
    }
}

} // namespace

void FeedInput(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FeedMouseButton(event.button);
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return;
        return Input::InjectTouchMove(Input::kMouse,
                                      MousePosition(event.motion.windowID, event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return Input::InjectWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedFinger(event.tfinger);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            Input::InjectMouseLeft();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::InjectFocusLoss();
        return;
    }
}

} // namespace gm
