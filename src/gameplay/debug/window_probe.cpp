/*
 * Pushes a body by the arrow keys in the physics step and writes to the log once it has moved far
 * enough, and at each press of the button. OnStart records the position that the travel is
 * measured from, so Body must be set before then.
 */
#include "gameplay/debug/window_probe.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"

namespace gm {
namespace {

struct Steer {
    Key Key;
    Vec3 Direction;
};

constexpr Steer kSteering[] = {
    {Key::Left, Vec3::Left}, {Key::Right, Vec3::Right}, {Key::Up, Vec3::Forward}, {Key::Down, Vec3::Back}};

} // namespace

void WindowProbe::OnStart() {
    _start = Body->node().Position();
    Log::Info("window test: ready");
}

void WindowProbe::OnPhysicsStep() {
    for (const Steer& steer : kSteering) {
        // Held keys add up: two neighbouring ones push diagonally, two opposite ones cancel out.
        if (Input::KeyHeld(steer.Key))
            Body->AddForce(steer.Direction * Push, ForceMode::Acceleration);
    }
    // Measures the straight distance from the start, so going back and forth within 1.5 units
    // never counts. The flag keeps the message to one.
    if (!_moved && Distance(Body->node().Position(), _start) > Travel) {
        _moved = true;
        Log::Info("window test: the body moved by key");
    }
}

void WindowProbe::Pressed() {
    ++_presses;
    Caption->SetText(fmt::format("PRESSED {}", _presses));
    Log::Info("window test: the button answered");
}

} // namespace gm
