/*
 * Assembles the game's buttons in layers. BareButton makes the node, its Face and the components
 * for feel and clicks; StyledButton adds a box and a role; the public functions then add an icon,
 * a caption or a content row. What is visible hangs below Face, which ButtonFeel is given to work
 * on. The returned ButtonElement carries these parts along, so later steps and callers can still
 * adjust them.
 */
#include "content/kit/ui/buttons.h"

#include "content/kit/ui/feel.h"
#include "content/sounds/sound_paths.h"
#include "gameplay/game/common_anim.h"

namespace gm::ui {
namespace {

constexpr float kLift = 3; // what stands on a button is centred above its lip

float RadiusFor(Vec2 size) {
    // The shorter side decides: 240 by 84 gets 18, 110 by 50 gets 13.
    return std::min(size.x, size.y) < 52 ? 13 : 18;
}

ButtonElement StyledButton(Node& parent, Role role, Vec2 size, const BoxStyle& style) {
    const ButtonElement button = BareButton(parent, size);
    button.Face.Add<Picture>().Box = style;
    button.Get<ButtonFeel>().SetRole(role);
    return button;
}

void AddContentRow(ButtonElement& button, Vec2 size) {
    // The side inset shrinks on narrow buttons: 20 at a width of 240, but 11 at 110.
    button.Content = Row(button.Face, 8).Named("content").Fill({std::min(20.0f, size.x / 10), 0});
    // Twice the lift, because padding on one side moves centred content by half of it.
    button.Content.Get<Layout>().Padding.Bottom = 2 * kLift;
}

void AddMenuContent(ButtonElement& button, std::string key, Sprite icon, Vec2 size) {
    // Has to be read before the icon is moved away on the next line. At a height of 92 a glyph is
    // drawn at about 52 and other sprites at about 72.
    const bool isGlyph = icon.Name().starts_with("glyph/");
    button.Icon = Icon(button.Face, std::move(icon), size.y * (isGlyph ? 0.56f : 0.78f)).At(0, size.y * 0.16f);
    button.Caption = Text(button.Face, std::move(key), text::White(17)).FillWidth(7, 7).At(anchor::kBottom, 0, 13);
}

} // namespace

ButtonElement ButtonElement::Sounding(std::string_view event) const {
    // Stored in the component, not in this handle, so a const handle can change it and its copies
    // agree.
    Get<ButtonFeel>().ClickSound = event;
    return *this;
}

ButtonElement BareButton(Node& parent, Vec2 size) {
    ButtonElement button = parent.AddChild("button");
    button.Face = Group(button, "face");
    // Before the button, so that the click is heard even when it hides the button.
    ButtonFeel& feel = button.Add<ButtonFeel>();
    feel.Face = button.Face;
    button.Add<Button>();
    // The usual click is the default; Pedal, CloseButton and Tab replace it afterwards.
    return button.Size(size.x, size.y).Sounding(sounds::kUiClick);
}

ButtonElement BlankButton(Node& parent, Role role, Vec2 size) {
    ButtonElement button = StyledButton(parent, role, size, box::Button(role, RadiusFor(size)));
    AddContentRow(button, size);
    return button;
}

ButtonElement TextButton(Node& parent, std::string key, Role role, Vec2 size, Sprite icon) {
    // The key is copied here, since the caption still needs it below.
    ButtonElement button = BlankButton(parent, role, size).Named(key);
    if (!icon.IsEmpty())
        button.Icon = Icon(button.Content, std::move(icon), size.y * 0.56f);
    // Height sets the limit, then width, but width never asks for less than 22. 240 by 84 gives
    // min(45.4, 38.4) = 38.4; 110 by 84 gives 22; 240 by 40 gives 21.6.
    const float fontSize = std::min(size.y * 0.54f, std::max(size.x * 0.16f, 22.0f));
    button.Caption = Text(button.Content, std::move(key), text::White(fontSize));
    // Lower than the limit set by Value, so that a long caption can shrink further beside an icon.
    button.Caption.Get<Label>().MinScale = 0.45f;
    return button;
}

ButtonElement IconButton(Node& parent, Sprite icon, Role role, Vec2 size) {
    // Named after the sprite without its folder: "shape/cross" becomes "cross". With no slash,
    // find returns npos, which wraps to 0 when 1 is added, and the whole name is kept.
    ButtonElement button = StyledButton(parent, role, size, box::Button(role, RadiusFor(size)))
                               .Named(icon.Name().substr(icon.Name().find('/') + 1));
    const float share = icon.Name().starts_with("shape/") ? 0.46f : 0.64f;
    button.Icon = Icon(button.Face, std::move(icon), std::min(size.x, size.y) * share).At(0, kLift);
    return button;
}

ButtonElement RoundButton(Node& parent, Sprite icon, Role role, float diameter) {
    const ButtonElement button = IconButton(parent, std::move(icon), role, {diameter, diameter});
    // Overwrites the box from IconButton in place. `style` refers to the picture's own box, so the
    // thinner border and lip of small buttons reach it.
    BoxStyle& style = *button.Face.Get<Picture>().Box = box::RoundButton(role);
    if (diameter < 64) {
        style.BorderWidth = 3;
        style.LipHeight = 5;
    }
    return button;
}

ButtonElement Pedal(Node& parent, Sprite icon, Role role, float diameter) {
    const ButtonElement button = RoundButton(parent, std::move(icon), role, diameter).Sounding({});
    // The empty event above silences only the click; hovering has its own switch.
    button.Get<ButtonFeel>().HoverSound = false;
    button.Add<PointerEvents>();
    return button;
}

ButtonElement CloseButton(Node& parent) {
    const ButtonElement button = RoundButton(parent, "shape/cross", Role::Close, 54).Named("close");
    // Overrides the size from IconButton, which would be 54 * 0.46, about 25.
    button.Icon.Size(20, 20);
    return button.Astride(anchor::kTopRight, -16, -14).Sounding(sounds::kUiBack);
}

ButtonElement MenuButton(Node& parent, std::string key, Sprite icon, Role role, Vec2 size) {
    ButtonElement button = StyledButton(parent, role, size, box::Button(role)).Named(key);
    AddMenuContent(button, std::move(key), std::move(icon), size);
    return button;
}

ButtonElement Tab(Node& parent, std::string key, Sprite icon, Vec2 size) {
    ButtonElement tab = StyledButton(parent, Role::Idle, size, box::Button(Role::Idle, RadiusFor(size))).Named(key);
    const float rise = icon.IsEmpty() ? 0 : 12;
    // Added before the icon and the caption, so that it covers the idle face but not them. With an
    // icon, the negative inset extends it 12 units beyond the face.
    Box(tab.Face, box::Button(Role::Selected, RadiusFor(size)))
        .Named("selected")
        .Fill({0, -rise, 0, 0})
        .ShownBy(tab, anim::kIsOn, Entrance::Cut);
    if (icon.IsEmpty()) {
        AddContentRow(tab, size);
        tab.Caption = Text(tab.Content, std::move(key), text::White(std::min(26.0f, size.y * 0.42f)));
    } else {
        AddMenuContent(tab, std::move(key), std::move(icon), size);
        // Only this branch has an Icon, just as only the other one has Content.
        tab.Icon.PunchedBy(tab);
    }
    return tab.Sounding(sounds::kUiTab);
}

} // namespace gm::ui
