#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace gm {

// Something on the screen that handles the pointer.
struct Pressable {
    Ref<Node> Target;
    std::string Name; // the node's
    std::string Text; // of its visible labels, without markup, joined by spaces
    Rect ScreenRect;  // the part that is not clipped or off the screen
    Vec2 TapPoint;    // where a tap reaches it; its middle when nothing does
    bool Covered = false;
    bool Interactable = true;
};

// What the player sees and could try to press, back to front.
std::vector<Pressable> FindPressables();

// One line for each visible label that overflows its rectangle, leaves the screen or lacks a letter.
std::vector<std::string> FindTextProblems();

// The text of every visible label, without markup, back to front.
std::vector<std::string> VisibleTexts();

} // namespace gm
