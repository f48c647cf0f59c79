#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

// A shop component whose buttons call it while it is enabled, and never while it is not. It removes only the
// listeners it added itself, so that those set in the scene stay.
class ButtonTile : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    // Says which button calls which method; run each time the component is enabled.
    virtual void BindButtons() = 0;

    template <class Tile>
    void Listen(const Ref<Button>& button, void (Tile::*press)()) {
        _presses.Listen(static_cast<Tile*>(this), {{button, press}});
    }

    // False for the second press of a double tap: a free tile would otherwise be taken twice by one gesture.
    bool TakesPress();

private:
    Presses _presses{Presses::LetGo::Own};
    double _lastPress = -1e9; // s, unscaled
};

} // namespace gm
