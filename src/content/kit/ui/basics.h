#pragma once

#include "content/kit/ui/element.h"
#include "content/kit/ui/theme.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

// Containers, surfaces, text and icons. Each function adds a child to `parent`, centred until it is told otherwise.
namespace gm::ui {

// Makes the node itself a canvas, at least 1280 by 720 units in any window.
Element Screen(Node& node, int order = order::kScreen);
// Makes the node itself a canvas in the world, whose `size` units are `worldWidth` wide.
Element WorldScreen(Node& node, Vec2 size, float worldWidth, bool facesCamera = true);

// Empty, and as large as its parent.
Element Group(Node& parent, std::string name = "group");
// These fit their children until they are given a size.
Element Row(Node& parent, float spacing = 8, Vec2 align = anchor::kCenter, Insets padding = {});
Element Column(Node& parent, float spacing = 8, Vec2 align = anchor::kCenter, Insets padding = {});
Element Grid(Node& parent, int columns, Vec2 cellSize, Vec2 spacing = {8, 8});
// Takes the spare room of a row or a column.
Element Spacer(Node& parent);

Element Box(Node& parent, const BoxStyle& style);
// Both stop the pointer.
Element Panel(Node& parent, Vec2 size);
Element Plate(Node& parent, Vec2 size);

// One line that follows the language. It fits its text; given a width, it shrinks to stay within it.
Element Text(Node& parent, std::string key, const TextStyle& style = {}, Vec2 align = anchor::kCenter);
// The same, not translated: for numbers, and whatever the game's code will write.
Element Value(Node& parent, std::string text = {}, const TextStyle& style = {}, Vec2 align = anchor::kCenter);
// Wraps at `width` and is as high as it needs; given a height, it shrinks to stay within it.
Element Paragraph(Node& parent, std::string key, float width, const TextStyle& style = text::Dark(24),
                  Vec2 align = anchor::kCenter);

// Any sprite. A glyph or a shape is white with an ink outline: colour it with Tinted.
Element Icon(Node& parent, Sprite sprite, float size);
// A glyph or a shape in the colours of a text style, such as text::Gold(0), or text::Dark(0) for no outline.
Element Icon(Node& parent, Sprite sprite, float size, TextStyle style);

} // namespace gm::ui
