#pragma once

#include "content/kit/ui/basics.h"

namespace gm::ui {

// Darkens all that lies behind, and stops the pointer.
Element Dim(Node& parent, float opacity = 0.62f);
// An opaque screen of faint rays, which stops the pointer.
Element Backdrop(Node& parent, Color middle = Color::Hex(0x4A43A8), Color edge = Color::Hex(0x261C5C));
// Slowly turning rays that fade outwards, to put behind a prize.
Element Sunburst(Node& parent, float diameter, Color color = Color::Hex(0xFFC23A));
Element Sparkle(Node& parent, float size);
// The strip across the top of the map and the garage. It is a row.
Element TopPane(Node& parent);

// A gum with teeth hanging from it.
Element Teeth(Node& parent, float width);

struct TitleElement : Chain<TitleElement> {
    using Chain::Chain;

    Element Caption;
};

// A banner with swallow tails.
TitleElement Ribbon(Node& parent, std::string key, float width, Role role = Role::Close);
// Gold words on a tilted, jagged burst.
TitleElement Shout(Node& parent, std::string key, Vec2 size = {380, 120}, Role role = Role::Close);

// The game's name round a mouth, 200 by 160 units: enlarge it with Scaled.
Element Logo(Node& parent);

} // namespace gm::ui
