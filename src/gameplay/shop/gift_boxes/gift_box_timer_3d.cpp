#include "gameplay/shop/gift_boxes/gift_box_timer_3d.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "gameplay/game/game_funcs.h"

namespace gm {

void GiftBoxTimer3D::Show() {
    if (Root)
        Root->SetActive(true);
}

void GiftBoxTimer3D::Hide() {
    StopRoutine(_acceleration);
    if (Root)
        Root->SetActive(false);
}

void GiftBoxTimer3D::SetTime(TimeSpan left) {
    if (Text)
        Text->SetText(GameFuncs::GetStrTimeLeft(TimeSpan{std::max<int64_t>(left.Ticks, 0)}));
}

void GiftBoxTimer3D::StartAccelerationTimer(TimeSpan from, TimeSpan to) {
    StopRoutine(_acceleration);
    _acceleration = StartRoutine(Accelerate(from, to));
}

Routine GiftBoxTimer3D::Accelerate(TimeSpan from, TimeSpan to) {
    for (float elapsed = 0; elapsed < timeAccelerating; elapsed += Time::Delta()) {
        const double t = elapsed / timeAccelerating;
        SetTime(TimeSpan{from.Ticks + int64_t(double(to.Ticks - from.Ticks) * t)});
        co_await NextFrame();
    }
    SetTime(to);
}

} // namespace gm
