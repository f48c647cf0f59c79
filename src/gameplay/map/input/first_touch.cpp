/*
 * Splits a touch's landing from its later frames, keeping both notes in the caller's variables, so
 * a caller must pass the same two on every frame.
 */
#include "gameplay/map/input/first_touch.h"

namespace gm {

std::optional<Touch> FollowFirstTouch(Vec2& landedAt, bool& landedOffInterface) {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty())
        return std::nullopt;
    const Touch& touch = touches.front();
    if (touch.Phase == TouchPhase::Began) {
        landedAt = touch.Position;
        landedOffInterface = !Input::IsPointerOverInterface(touch.Id);
        return std::nullopt;
    }
    if (!landedOffInterface)
        return std::nullopt;
    return touch;
}

} // namespace gm
