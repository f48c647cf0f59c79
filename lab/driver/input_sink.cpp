/*
 * Forwards a driver's keys and pointer to the engine's input, the pointer as touches under the
 * mouse's id. The one sink holds no state, so all callers can share it.
 */
#include "lab/driver/input_sink.h"

#include "engine/input/input.h"

namespace gm {
namespace {

class Injected final : public InputSink {
public:
    void SendKey(Key key, bool down) override { Input::InjectKey(key, down); }
    void SendPointerDown(Vec2 point) override { Input::InjectTouchDown(Input::kMouse, point); }
    void SendPointerMove(Vec2 point) override { Input::InjectTouchMove(Input::kMouse, point); }
    void SendPointerUp(Vec2 point) override { Input::InjectTouchUp(Input::kMouse, point); }
};

} // namespace

InputSink& InjectedInput() {
    static Injected sink;
    return sink;
}

} // namespace gm
