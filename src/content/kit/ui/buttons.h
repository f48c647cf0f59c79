#pragma once

#include "content/kit/ui/basics.h"
#include "engine/ui/controls/button.h"

namespace gm::ui {

// Converts to Ref<Button>. Whatever should sink with the button goes below Face.
struct ButtonElement : Chain<ButtonElement> {
    using Chain::Chain;

    Element Face;
    Element Content; // a centred row on the face, of a TextButton or a BlankButton
    Element Caption; // these two only where it has them
    Element Icon;

    // In place of the usual click; empty for silence.
    ButtonElement Sounding(std::string_view event) const;
    // A listener that the game's code cannot remove: a method of `owner`, or a lambda that captures it.
    template <class Owner, class Callback>
    ButtonElement Calling(Owner& owner, Callback callback) const {
        Get<Button>().OnClickWired.Add(&owner, callback);
        return *this;
    }
};

inline constexpr Vec2 kButtonSize{240, 84};

// Named after its key.
ButtonElement TextButton(Node& parent, std::string key, Role role, Vec2 size = kButtonSize, Sprite icon = {});
// Fill its Content yourself: a price, a multiplier beside a video icon.
ButtonElement BlankButton(Node& parent, Role role, Vec2 size = kButtonSize);
ButtonElement IconButton(Node& parent, Sprite icon, Role role, Vec2 size = {62, 62});
ButtonElement RoundButton(Node& parent, Sprite icon, Role role, float diameter);
// A round button that is held while driving: silent, with PointerEvents for its down and up.
ButtonElement Pedal(Node& parent, Sprite icon, Role role, float diameter);
// Astride its parent's top right corner.
ButtonElement CloseButton(Node& parent);
// An icon bursting out above a caption, as on the map's side bar.
ButtonElement MenuButton(Node& parent, std::string key, Sprite icon, Role role = Role::Idle, Vec2 size = {110, 92});
// A menu button, or with no icon a text tab, that turns yellow while "is_ON" of its own animator is set.
ButtonElement Tab(Node& parent, std::string key, Sprite icon = {}, Vec2 size = {110, 92});
// No look of its own: build one below its Face, such as a Tile.
ButtonElement BareButton(Node& parent, Vec2 size);

} // namespace gm::ui
