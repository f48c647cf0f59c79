/*
 * Holds the look of the kit: the colours of each role, and the text and box styles built on them.
 * ColorsOf is the single source of role colours for Button, BarFill and Glow, so a change there
 * reaches all three. The functions return fresh values that a caller may adjust before use, and
 * fields they leave out keep the defaults of their style type.
 */
#include "content/kit/ui/theme.h"

namespace gm::ui {
namespace {

constexpr Color kShadow = color::kInk.WithAlpha(0.4f);
constexpr float kBorder = 3;

constexpr RoleColors Trio(uint32_t top, uint32_t bottom, uint32_t lip) {
    return {Color::Hex(top), Color::Hex(bottom), Color::Hex(lip)};
}

} // namespace

// Has no default case, which lets a compiler warn when a new role lacks colours. A value outside
// the enum gets empty colours.
RoleColors ColorsOf(Role role) {
    switch (role) {
    case Role::Go: return Trio(0xA2F03C, 0x3DBE22, 0x238C25);
    case Role::Navigate: return Trio(0x55CCFF, 0x1F84F0, 0x1857BD);
    case Role::Selected: return Trio(0xFFE34A, 0xFFA515, 0xD9700C);
    case Role::Close: return Trio(0xFF7D66, 0xEE2F45, 0xAD1A3F);
    case Role::Special: return Trio(0xFF86DC, 0xD836C0, 0x931F9C);
    case Role::Idle: return Trio(0x5C62B8, 0x3E3F8F, 0x2C2A6B);
    case Role::Disabled: return Trio(0xB4B6D2, 0x8688AE, 0x62638C);
    }
    return {};
}

// Without an outline the widths stay at InkStyle's defaults. Otherwise they grow with the text,
// the outline never below 2: size 40 gives 3.4, while size 22 gives 2 instead of 1.87.
InkStyle TextStyle::Ink() const {
    if (!Outlined)
        return {.Top = Top, .Bottom = Bottom, .Outline = color::kInk};
    return {Top, Bottom, color::kInk, std::max(2.0f, Size * 0.085f), Size * 0.07f};
}

TextStyle text::White(float size) {
    return {size};
}
TextStyle text::Colored(float size, Color color) {
    return {size, color, color};
}
TextStyle text::Gold(float size) {
    return {size, Color::Hex(0xFFF58A), Color::Hex(0xFF9F0F)};
}
TextStyle text::Banner(float size) {
    return {size, Color::White, Color::Hex(0xFFE680)};
}
// The same colour goes to top and bottom, so there is no gradient, and the final false turns off
// the outline that the other text styles have.
TextStyle text::Dark(float size, Color color) {
    return {size, color, color, false};
}

BoxStyle box::Flat(Color color, float radius) {
    return {.Top = color, .Bottom = color, .Radius = radius};
}

// A radius below 16 marks a small button, which gets a lip of 5 instead of 7. The idle role's rim
// is fainter, in keeping with its dark colours.
BoxStyle box::Button(Role role, float radius) {
    const RoleColors colors = ColorsOf(role);
    return {.Top = colors.Top,
            .Bottom = colors.Bottom,
            .Radius = radius,
            .Border = color::kInk,
            .BorderWidth = kBorder,
            .Lip = colors.Lip,
            .LipHeight = radius < 16 ? 5.0f : 7.0f,
            .Rim = Color::White.WithAlpha(role == Role::Idle ? 0.4f : 0.53f),
            .RimHeight = 3,
            .Gloss = 0.19f,
            .Shadow = kShadow,
            .ShadowDrop = 4};
}

// Starts from Button, so a change to its lip, rim, gloss or shadow shows here too; only the radius
// and the border differ.
BoxStyle box::RoundButton(Role role) {
    BoxStyle style = Button(role, BoxStyle::kRound);
    style.BorderWidth = 4;
    return style;
}

BoxStyle box::Panel() {
    return {.Top = Color::Hex(0xFFF8E4),
            .Bottom = Color::Hex(0xFFE6B4),
            .Radius = 26,
            .Border = color::kInk,
            .BorderWidth = 4,
            .Lip = Color::Hex(0xECBF80),
            .LipHeight = 8,
            .Rim = Color::White,
            .RimHeight = 4,
            .Shadow = kShadow,
            .ShadowDrop = 8};
}

// Slightly see-through, at 95% opacity, and without the lip that Panel and Button have.
BoxStyle box::Plate(float radius) {
    return {.Top = Color::Hex(0x3D3A85, 0.95f),
            .Bottom = Color::Hex(0x2A2460, 0.95f),
            .Radius = radius,
            .Border = color::kInk,
            .BorderWidth = kBorder,
            .Rim = Color::White.WithAlpha(0.19f),
            .RimHeight = 3,
            .Shadow = kShadow,
            .ShadowDrop = 4};
}

// The rim is darker than the fill, the reverse of the white rim on raised boxes, and so the box
// looks sunken.
BoxStyle box::Well(float radius) {
    BoxStyle style = Flat(Color::Hex(0xF3D49C), radius);
    style.Rim = Color::Hex(0xDCB070);
    style.RimHeight = 3;
    return style;
}

// The shadow is lighter than the fill: dropped by 2, it reads as a lit lower edge and makes a
// hollow.
BoxStyle box::Socket(float radius) {
    BoxStyle style = Flat(Color::Hex(0x17103A), radius);
    style.Shadow = Color::Hex(0x5650B0);
    style.ShadowDrop = 2;
    return style;
}

// Bar and Pip build on this border, and Bar insets its level by a constant of its own, so change
// the two widths together.
BoxStyle box::Track() {
    BoxStyle style = Flat(Color::Hex(0x352C66), 12);
    style.Border = color::kInk;
    style.BorderWidth = kBorder;
    return style;
}

// Details shrink with low bars so that they don't swallow the fill: a height of 11 gives a radius
// of 4.4, a lip of 2.75 and a rim of 2.2. From 22.5 upwards all three are at their limits of 9, 4
// and 3.
BoxStyle box::BarFill(Role role, float height) {
    const RoleColors colors = ColorsOf(role);
    return {.Top = colors.Top,
            .Bottom = colors.Bottom,
            .Radius = std::min(9.0f, height * 0.4f),
            .Lip = colors.Lip,
            .LipHeight = std::min(4.0f, height / 4),
            .RimHeight = std::min(3.0f, height / 5)};
}

// The top is the role's upper colour taken 85% of the way to white. Idle goes only 25% and has
// weaker rays, so it stays dark. Callers may set Rays to 0 for a plain glow, as Chip does.
BoxStyle box::Glow(Role role, float radius) {
    const RoleColors colors = ColorsOf(role);
    return {.Top = Lerp(colors.Top, Color::White, role == Role::Idle ? 0.25f : 0.85f),
            .Bottom = Lerp(colors.Top, colors.Bottom, 0.3f),
            .Radius = radius,
            .Border = color::kInk,
            .BorderWidth = kBorder,
            .Radial = true,
            .Rays = 14,
            .RayStrength = role == Role::Idle ? 0.06f : 0.2f};
}

} // namespace gm::ui
