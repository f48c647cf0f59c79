#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace gm {

class Tutorial_State;
class Widget;

// Stands the hint's current card by the control that its step waits for, with its arrow between the two pointing at
// the control: on the side that the card asks for, or where it covers least of what there is to read and press.
// Without a control, or for one that fills the screen, the card keeps its own place.
class HintPlacer : public Component {
public:
    // Where a card stands by its control when not left to the screen's layout.
    enum class Side {
        Auto,  // above, or below near the top of the screen, or right of a control at the screen's left edge
        Below, // below even low on the screen
        Left,  // level with it on its left, for a control with something worth reading above it
        Above, // above it while it fits there, whatever it covers: for a control low on the screen whose price is
               // counted on its left
    };

    struct Card {
        Ref<Widget> Plate;
        Ref<Widget> Arrow; // outside the card's layout; null for a card that points nowhere
        Vec2 Home;         // its own local position
        Side Stand = Side::Auto;
        Vec2 Spot; // the side of its control that it stands on now, (0, 0) before it has one
    };

    Ref<Tutorial_State> State;
    std::vector<Card> Cards;

private:
    void OnLateFrame() override;
    void Place(Card& card, Rect target);
    void GoHome(Card& card) const;

    float _time = 0;    // s, of the arrow's bob
    int _sinceLook = 0; // frames since the screen was last looked over for the card's place
};

} // namespace gm
