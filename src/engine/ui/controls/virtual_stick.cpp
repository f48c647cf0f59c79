/*
 * Turns a pointer's place into a direction no longer than 1.
 */
#include "engine/ui/controls/virtual_stick.h"

#include "engine/ui/widget.h"

namespace gm {

void VirtualStick::OnDrag(const PointerEvent& event) {
    const Rect base = Base->LocalRect();
    const Vec2 reach = (Base->ScreenToLocal(event.Position) - base.Center()) / (base.Width() / 2);
    Push(reach.Length() > 1 ? reach.Normalized() : reach);
}

void VirtualStick::Push(Vec2 direction) {
    // Inside the dead zone the direction is zero, but the knob still follows the pointer.
    _direction = direction.Length() > DeadZone ? direction : Vec2::Zero;
    if (Knob && Base)
        Knob->SetPosition(direction * (Base->OwnSize().x / 2));
}

} // namespace gm
