#pragma once

#include "content/kit/ui/basics.h"

// Things that show a number, an amount or an item.
namespace gm::ui {

struct BarElement : Chain<BarElement> {
    using Chain::Chain;

    Element Level;  // the picture whose fill amount is the value
    Element Behind; // a second fill behind it: the trail, or a preview

    // A white trail that follows the level down.
    BarElement WithTrail();
    // A second fill for the game's code to set: what an upgrade would add.
    BarElement WithPreview(Role role = Role::Go);
    BarElement WithNotches(int sections) const;
};

BarElement Bar(Node& parent, Vec2 size, Role role = Role::Selected, float amount = 1);
// Fills clockwise.
BarElement Ring(Node& parent, float diameter, float thickness, Color color = color::kIce, float amount = 1);
// One step of a tier meter. Its Level is the light: switch that node on and off.
BarElement Pip(Node& parent, bool lit, Vec2 size = {28, 17});

// An icon with a text; some also have a caption.
struct ItemElement : Chain<ItemElement> {
    using Chain::Chain;

    Element Icon;
    Element Value;
    Element Caption;
};

// A dark pill with its icon bursting out on the left, as in the top pane.
ItemElement Counter(Node& parent, Sprite icon, std::string value = "0", float width = 130);
// An icon above an amount in a dark socket; a row of them is a price row.
ItemElement Price(Node& parent, Sprite icon, std::string value = "0", Vec2 size = {82, 76});
// An icon beside an amount and no background: on a button, in a line of text.
ItemElement Amount(Node& parent, Sprite icon, std::string value = "0", const TextStyle& style = text::White(30));
// A small framed icon with its amount: a reward in a list. Without an amount the icon fills the frame.
ItemElement Chip(Node& parent, Sprite icon, std::string value = "0", Vec2 size = {78, 74});
// An icon on a burst of rays above a coloured band. Value is the band's text: set a key on it for a name.
ItemElement Tile(Node& parent, Sprite icon, std::string value, Role role = Role::Navigate, Vec2 size = {128, 150});
// A dark tile with a glyph: an empty or a locked slot.
ItemElement EmptyTile(Node& parent, Sprite glyph, std::string key, Vec2 size = {99, 112}, bool inviting = false);
// A line on a cream panel, as wide as its parent: icon, Caption, and Value on the right.
ItemElement InfoRow(Node& parent, Sprite icon, std::string key, std::string value = {}, float height = 60);

// A disc astride its parent's top right corner. It has only a Value.
ItemElement Badge(Node& parent, std::string value = "!", Role role = Role::Close, float diameter = 30);
// A pill that fits its text, such as "NEW". It has only a Caption.
ItemElement Tag(Node& parent, std::string key, Role role = Role::Close, float fontSize = 18);

} // namespace gm::ui
