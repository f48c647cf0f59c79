#include "gameplay/shop/button_tile.h"

#include "engine/core/time.h"

namespace gm {

namespace {

constexpr double kDoubleTapSeconds = 0.4;

} // namespace

void ButtonTile::OnEnable() {
    Unbind();
    BindButtons();
}

void ButtonTile::OnDisable() {
    Unbind();
}

bool ButtonTile::TakesPress() {
    const double now = Time::UnscaledNow();
    if (now - _lastPress < kDoubleTapSeconds)
        return false;
    _lastPress = now;
    return true;
}

void ButtonTile::Unbind() {
    for (const Ref<Button>& button : _listened)
        if (button)
            button->OnClick.RemoveAllOf(this);
    _listened.clear();
}

} // namespace gm
