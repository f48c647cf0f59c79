#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Button;

// Two buttons in one place, of which one shows at a time.
class ItemButton : public Component {
public:
    Ref<Button> btnStateActive;
    Ref<Button> btnStateInActive;

    void Init(Action<> onPressActive, Action<> onPressInActive);
    void SetState(bool active);
    void ActiveButtonPress();
    void InActiveButtonPress();

    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }

private:
    Presses _presses{Presses::LetGo::Own};
    Action<> _onPressActive;
    Action<> _onPressInActive;
};

} // namespace gm
