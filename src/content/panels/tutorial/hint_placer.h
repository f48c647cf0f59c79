#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace gm {

class Tutorial_State;
class Widget;

// Stands the hint's current card beside the control that its step waits for, above it with the arrow down or, near
// the top of the screen or when the card asks, below it with the arrow up. Without one, or for one that fills the
// screen, the card keeps its own place.
class HintPlacer : public Component {
public:
    // Where a card stands by its control when not left to the screen's layout.
    enum class Side {
        Auto,  // above, or below near the top of the screen
        Below, // below even low on the screen
        Left,  // level with it on its left, for a control with something worth reading above it
    };

    struct Card {
        Ref<Widget> Plate;
        Ref<Widget> Arrow;
        Vec2 Home; // its own local position
        Side Stand = Side::Auto;
    };

    Ref<Tutorial_State> State;
    std::vector<Card> Cards;

private:
    void OnLateFrame() override;
    void Place(Card& card, Rect target);
};

} // namespace gm
