/*
 * Tap and Hold look a widget up by name, wait until it holds still, and then act on its point
 * through the input sink. Input only takes effect as the session runs frames, so each method here
 * that sends input also runs the frames it needs. Waits that fail throw, with the list of widgets
 * in the message.
 */
#include "lab/driver/player.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace gm {
namespace {

constexpr float kStill = 3; // pixels a frame; a pulsing button counts as standing

// The added slashes make the name match whole path parts: "close" fits "settings/close" but not
// "settings/disclose", and a full path fits too.
bool IsCalled(const Pressable& widget, std::string_view name) {
    return widget.Text == name || ("/" + widget.Target->Path()).ends_with("/" + std::string(name));
}

// Of several with that name, the one in front.
std::optional<Vec2> TapPointOf(std::string_view name) {
    // The loop doesn't stop at a match, because a later one replaces it; this relies on
    // FindPressables listing the front widgets last.
    std::optional<Vec2> point;
    for (const Pressable& widget : FindPressables()) {
        if (widget.Interactable && !widget.Covered && IsCalled(widget, name))
            point = widget.TapPoint;
    }
    return point;
}

} // namespace

bool Player::CanPress(std::string_view widget) const {
    return TapPointOf(widget).has_value();
}

bool Player::Sees(std::string_view text) const {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void Player::WaitFor(std::string_view widgetOrText, float timeoutSeconds) {
    // RunUntil also gives up when the game asks to quit, so this can throw before the timeout.
    if (!_session.RunUntil([&] { return CanPress(widgetOrText) || Sees(widgetOrText); }, timeoutSeconds))
        throw std::runtime_error(fmt::format("\"{}\" did not appear. There is:\n{}", widgetOrText, DescribeWidgets()));
}

std::string Player::DescribeWidgets() const {
    std::string lines;
    for (const Pressable& widget : FindPressables()) {
        lines +=
            fmt::format("  {} \"{}\" at {:.0f} {:.0f}{}{}\n", widget.Target->Path(), widget.Text, widget.TapPoint.x,
                        widget.TapPoint.y, widget.Covered ? ", covered" : "", widget.Interactable ? "" : ", off");
    }
    return lines.empty() ? "  nothing to press\n" : lines;
}

Vec2 Player::AimAt(std::string_view widget, float timeoutSeconds) {
    std::optional<Vec2> point;
    // Each check compares the widget's place with that of the check before. The first has nothing
    // to compare with, so at least one frame passes, and a widget that vanishes starts the
    // comparison afresh. A move of 2 pixels passes, one of 5 keeps waiting.
    const auto standsStill = [&] {
        const auto before = std::exchange(point, TapPointOf(widget));
        return before && point && Distance(*before, *point) < kStill;
    };
    if (!_session.RunUntil(standsStill, timeoutSeconds))
        throw std::runtime_error(fmt::format("\"{}\" cannot be pressed. There is:\n{}", widget, DescribeWidgets()));
    return *point;
}

void Player::Tap(std::string_view widget, float timeoutSeconds) {
    TapAt(AimAt(widget, timeoutSeconds));
}

void Player::Hold(std::string_view widget, float seconds) {
    const Vec2 point = AimAt(widget, 5);
    Drag(point, point, seconds);
}

void Player::TapAt(Vec2 point) {
    _sink.SendPointerDown(point);
    _session.RunFrames();
    _sink.SendPointerUp(point);
    _session.RunFrames();
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    // At least one move is sent, so the pointer reaches `to` before it is released, even for zero
    // seconds.
    const int frames = std::max(1, RoundToInt(seconds * Time::kFramesPerSecond));
    _sink.SendPointerDown(from);
    _session.RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
        _sink.SendPointerMove(Lerp(from, to, static_cast<float>(frame) / frames));
        _session.RunFrames();
    }
    _sink.SendPointerUp(to);
    _session.RunFrames();
}

void Player::Press(Key key, float seconds) {
    _sink.SendKey(key, true);
    // The default of 0 seconds still holds the key for one frame.
    _session.RunSeconds(std::max(seconds, Time::kFrameLength));
    _sink.SendKey(key, false);
    _session.RunFrames();
}

} // namespace gm
