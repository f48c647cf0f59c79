/*
 * Builds the basic pieces of the interface out of nodes and components. Most functions add a
 * child, attach a layout, picture or label, fill in its fields and return an Element for the
 * caller to chain on; Screen and WorldScreen instead turn the given node into a canvas. Pieces
 * build on one another: Panel and Plate on Box, Paragraph on Text, and Text on Value, so a change
 * to Value reaches all text made here.
 */
#include "content/kit/ui/basics.h"

#include "engine/ui/canvas.h"
#include "engine/ui/world_canvas.h"

namespace gm::ui {
namespace {

constexpr float kSmallestTextScale = 0.55f;
constexpr float kMarkupUnit = 36; // the sizes in texts' markup are meant to stand beside letters of this size

template <class Line>
Element AddLine(Node& parent, std::string name, float spacing, Vec2 align, Insets padding) {
    const Element line = parent.AddChild(std::move(name));
    Line& layout = line.Add<Line>();
    layout.Spacing = spacing;
    layout.Align = align;
    layout.Padding = padding;
    // Only a starting point: a caller may chain a Fill or a size after it.
    return line.Fit();
}

} // namespace

Element Screen(Node& node, int order) {
    const Element screen = node;
    screen.Add<Canvas>(order);
    return screen;
}

Element WorldScreen(Node& node, Vec2 size, float worldWidth, bool facesCamera) {
    const Element screen = Element(node).Size(size.x, size.y);
    WorldCanvas& canvas = screen.Add<WorldCanvas>();
    // One scale serves both axes, so the height follows from the width: 400 units across 2 of the
    // world make each 0.005. `size.x` must not be 0.
    canvas.UnitSize = worldWidth / size.x;
    canvas.FacesCamera = facesCamera;
    return screen;
}

Element Group(Node& parent, std::string name) {
    return Element(parent.AddChild(std::move(name))).Fill();
}

Element Row(Node& parent, float spacing, Vec2 align, Insets padding) {
    return AddLine<RowLayout>(parent, "row", spacing, align, padding);
}

Element Column(Node& parent, float spacing, Vec2 align, Insets padding) {
    return AddLine<ColumnLayout>(parent, "column", spacing, align, padding);
}

Element Grid(Node& parent, int columns, Vec2 cellSize, Vec2 spacing) {
    const Element grid = parent.AddChild("grid");
    GridLayout& layout = grid.Add<GridLayout>();
    layout.CellSize = cellSize;
    layout.Spacing = spacing;
    layout.Constraint = GridLayout::Fixed::Columns;
    layout.SetFixedCount(columns);
    return grid.Fit();
}

Element Spacer(Node& parent) {
    // A group fills its parent, and that is what makes it take up the spare room.
    return Group(parent, "spacer");
}

Element Box(Node& parent, const BoxStyle& style) {
    const Element box = parent.AddChild("box");
    box.Add<Picture>().Box = style;
    return box;
}

Element Panel(Node& parent, Vec2 size) {
    return Box(parent, box::Panel()).Named("panel").Size(size.x, size.y).Blocking();
}

Element Plate(Node& parent, Vec2 size) {
    return Box(parent, box::Plate()).Named("plate").Size(size.x, size.y).Blocking();
}

Element Value(Node& parent, std::string text, const TextStyle& style, Vec2 align) {
    const Element element = Element(parent.AddChild("text")).Fit();
    Label& label = element.Add<Label>();
    label.Ink = style.Ink();
    // Without an outline, the ink is made again from the size and the two colours alone, leaving
    // the style's other fields at their defaults. The outline this brings is then kept to the
    // markup.
    if (!style.Outlined) {
        // A bright colour in the markup would be lost on cream.
        label.Ink = TextStyle{style.Size, style.Top, style.Bottom}.Ink();
        label.OutlinesOnlyMarkup = true;
    }
    label.Align = align;
    label.MinScale = kSmallestTextScale;
    // Keeps markup in proportion to the letters: at size 24 its sizes are scaled by 24 / 36, about
    // 0.67.
    label.MarkupSizeScale = style.Size / kMarkupUnit;
    label.SetFontSize(style.Size);
    label.SetText(std::move(text));
    return element;
}

Element Text(Node& parent, std::string key, const TextStyle& style, Vec2 align) {
    // Starts out empty, as the words come from the key.
    const Element element = Value(parent, {}, style, align);
    element.Get<Label>().SetKey(std::move(key));
    return element;
}

Element Paragraph(Node& parent, std::string key, float width, const TextStyle& style, Vec2 align) {
    const Element element = Text(parent, std::move(key), style, align).Width(width);
    element.Get<Label>().Wraps = true;
    return element;
}

Element Icon(Node& parent, Sprite sprite, float size) {
    // The fourth argument selects the other overload, with a default style.
    return Icon(parent, std::move(sprite), size, {});
}

Element Icon(Node& parent, Sprite sprite, float size, TextStyle style) {
    const Element icon = Element(parent.AddChild("icon")).Size(size, size);
    Picture& picture = icon.Add<Picture>();
    // Replaces whatever size the style came with, which is why callers can pass 0. It must be set
    // before Ink() is called. An icon of 40 gets 32, and from 60 upwards it stays at 48.
    style.Size = std::min(size * 0.8f, 48.0f);
    picture.Ink = style.Ink();
    picture.Ink.Drop /= 2;
    picture.SetSprite(std::move(sprite));
    return icon;
}

} // namespace gm::ui
