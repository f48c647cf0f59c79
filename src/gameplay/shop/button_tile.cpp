/*
 * Ties a tile's button listeners to its enabled state and filters out double taps.
 */
#include "gameplay/shop/button_tile.h"

#include "engine/core/time.h"

namespace gm {

namespace {

constexpr double kDoubleTapSeconds = 0.4;

} // namespace

void ButtonTile::OnEnable() {
    _presses.Clear();
    BindButtons();
}

void ButtonTile::OnDisable() {
    _presses.Clear();
}

// A refused press does not restart the interval: of presses at 0, 0.3 and 0.5 s, the third is
// taken.
bool ButtonTile::TakesPress() {
    const double now = Time::UnscaledNow();
    if (now - _lastPress < kDoubleTapSeconds)
        return false;
    _lastPress = now;
    return true;
}

} // namespace gm
