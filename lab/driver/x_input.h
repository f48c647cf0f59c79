#pragma once

#include "lab/driver/input_sink.h"

#include <string>

namespace gm {

// Sends keys and the mouse to the game's own window as real X events, through xdotool, which runs for each of them
// without a shell: the window then hears them as it would hear a person at the keyboard. Keys go to the window that
// has the focus, so the game's window takes it when the sink is made. Throws when xdotool cannot do its part.
class XInput final : public InputSink {
public:
    // Finds the window of this process, which must have opened it, and brings it to the front.
    XInput();

    void SendKey(Key key, bool down) override;
    void SendPointerDown(Vec2 point) override { MovePointer(point, "mousedown"); }
    void SendPointerMove(Vec2 point) override { MovePointer(point, ""); }
    void SendPointerUp(Vec2 point) override { MovePointer(point, "mouseup"); }

private:
    void MovePointer(Vec2 point, std::string_view button);

    std::string _window; // X's number for it
};

} // namespace gm
