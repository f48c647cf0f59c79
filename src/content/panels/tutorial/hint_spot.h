#pragma once

#include <vector>

#include "engine/ui/geometry.h"

namespace gm {

class Canvas;
class Widget;

// Where a hint's card stands round the control it points at: one of the eight places about it, on the screen, clear
// of the control, and covering as little as it can of what there is to read and press.
struct HintSpot {
    Rect Card;
    Vec2 Side; // from the control towards the card: (0, 1) above, (-1, -1) below on the left, ...
};

// Something on the screen to keep clear of.
struct HintThing {
    // A text half covered is lost, where a button half covered can still be pressed; a panel is only touched.
    enum class Kind { Text, Control, Panel };

    Rect Seen;       // the part in view
    float Whole = 0; // square pixels, clipped or not: a sliver at a list's edge counts for little
    Kind Is = Kind::Control;
};

struct HintRoom {
    Rect Screen;
    float Arrow = 0; // pixels, its size
    std::vector<HintThing> Things;
    float Keep = 0; // what the first side must cover more than another before that other is taken

    float Reach() const; // pixels between the card and the control, where the arrow goes
};

// The places in the order they are wanted, the first ones given and then those facing the middle of the screen.
std::vector<Vec2> HintSides(Rect target, Rect screen, std::vector<Vec2> first);

// The first of `sides` that covers least, or nothing when the card finds no room by the control.
std::optional<HintSpot> ChooseHintSpot(Rect target, Vec2 cardSize, const std::vector<Vec2>& sides,
                                       const HintRoom& room);

// The card at that side of the control, kept on the screen.
Rect CardAt(Rect target, Vec2 cardSize, Vec2 side, const HintRoom& room);

// The arrow's middle, at the card's edge or corner that faces the control, level with the control where it can be.
Vec2 ArrowAt(Rect card, Rect target, Vec2 side, float arrow);

// The labels and the controls on the screen, save those of the hint's own canvas and of its control, and save those
// as large as a window.
std::vector<HintThing> ThingsOnScreen(const Canvas* hint, const Widget* target);

} // namespace gm
