/*
 * Shows one of two buttons and passes its press to the matching callback. Init stores the
 * callbacks, SetState picks the button, and presses are heard only while the component is enabled.
 */
#include "gameplay/game/widgets/item_button.h"

#include "engine/ui/controls/button.h"

namespace gm {

// Replaces both callbacks; an empty one makes its button do nothing. Which button shows is left to
// SetState.
void ItemButton::Init(Action<> onPressActive, Action<> onPressInActive) {
    _onPressActive = std::move(onPressActive);
    _onPressInActive = std::move(onPressInActive);
}

void ItemButton::SetState(bool active) {
    btnStateActive->node().SetActive(active);
    btnStateInActive->node().SetActive(!active);
}

// Each runs a copy, since the callback may call Init.
void ItemButton::ActiveButtonPress() {
    if (const Action<> callback = _onPressActive)
        callback();
}

void ItemButton::InActiveButtonPress() {
    if (const Action<> callback = _onPressInActive)
        callback();
}

void ItemButton::OnEnable() {
    _presses.Listen(
        this, {{btnStateActive, &ItemButton::ActiveButtonPress}, {btnStateInActive, &ItemButton::InActiveButtonPress}});
}

} // namespace gm
