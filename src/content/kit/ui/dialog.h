#pragma once

#include "content/kit/ui/buttons.h"

namespace gm::ui {

struct WindowSettings {
    Vec2 Size{620, 400}; // with the header
    Role Header = Role::Navigate;
    bool Ribbon = false;   // a wide banner with tails, for a celebration
    bool Subtitle = false; // a second line in a plain header
    bool Closable = true;
    // Opens under the scene's bar of counters, which stays lit and live above the shade so its back button closes it.
    bool UnderTopPane = false;
};

// A cream panel below a header with teeth.
struct WindowElement : Chain<WindowElement> {
    using Chain::Chain;

    Element Title;
    Element Subtitle;
    ButtonElement Close;
    Element Body;    // a centred column in all the room between the teeth and the buttons
    Element Buttons; // a row along the bottom; it takes no room while it is empty

    // Buttons share the row's width.
    ButtonElement AddButton(std::string key, Role role, Sprite icon = {}) const;
    // A paragraph that takes the body's spare room.
    Element AddMessage(std::string key) const;
};

// Always shown; chain Animated(Entrance::FromRight) or the like to have it come and go.
WindowElement Window(Node& parent, std::string titleKey, const WindowSettings& settings = {});

struct DialogElement : WindowElement {
    Ref<gm::Animator> Animator; // on the root: "is_ON" shows the dialog
    Element Shade;              // the dimmed screen behind the window
};

// Makes `root` a modal dialog: a dimmed screen and a window that pops up. Below a canvas it covers its parent;
// anywhere else it becomes a canvas of order::kDialog.
DialogElement Dialog(Node& root, std::string titleKey, const WindowSettings& settings = {});

// The same for a page with no window: `root` fades in with "is_ON", and stops the pointer while it is there.
Element Page(Node& root, int order = order::kWindow);

} // namespace gm::ui
