#pragma once

#include "engine/input/key.h"
#include "engine/ui/inspection.h"
#include "lab/driver/input_sink.h"
#include "lab/driver/session.h"

namespace gm {

// Plays a session as a person does: sees what is on the screen, and acts through keys and the pointer only. A widget is
// named by its text, by its node's name, or by the end of its node's path ("settings/close"). What cannot be done
// throws, with a message that lists what could. Its keys and taps go to the sink: the engine's input, or a real window.
class Player {
public:
    explicit Player(Session& session, InputSink& sink = InjectedInput()) : _session(session), _sink(sink) {}

    bool CanPress(std::string_view widget) const;
    // Whether some visible label holds this text.
    bool Sees(std::string_view text) const;
    void WaitFor(std::string_view widgetOrText, float timeoutSeconds = 10);
    // One line for each widget that handles the pointer.
    std::string DescribeWidgets() const;

    // Waits until the widget stands still and uncovered, then taps it through real hit-testing.
    void Tap(std::string_view widget, float timeoutSeconds = 5);
    void Hold(std::string_view widget, float seconds);
    // Pixels, from the bottom left.
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);

    void Press(Key key, float seconds = 0);
    void Back() { Press(Key::Escape); }

private:
    Vec2 AimAt(std::string_view widget, float timeoutSeconds);

    Session& _session;
    InputSink& _sink;
};

} // namespace gm
