/*
 * Builds the kit's ornaments from box styles and tinted shape sprites: shades, backdrops, ray
 * bursts, the top pane, teeth, titles and the logo. Teeth and Logo share the Tooth and Gum
 * helpers, while Ribbon and Shout also hand back their caption so that callers can restyle it.
 * Where pieces overlap, the order in which they are created decides which lies in front.
 */
#include "content/kit/ui/decor.h"

namespace gm::ui {
namespace {

constexpr float kToothPitch = 28;

// Icon gets a size of 0 because Size then sets width and height apart. Assigning Ink replaces the
// icon's colours with a gradient and an outline.
Element Shape(Node& parent, Sprite sprite, Vec2 size, Color top, Color bottom, float outline) {
    const Element shape = Icon(parent, std::move(sprite), 0).Size(size.x, size.y);
    shape.Get<Picture>().Ink = {top, bottom, color::kInk, outline};
    return shape;
}

Element Tooth(Node& parent, Vec2 size, float outline) {
    return Shape(parent, "shape/tooth", size, Color::White, color::kTeeth, outline).Named("tooth");
}

Element Gum(Node& parent, float radius) {
    BoxStyle style = box::Flat(color::kMouth, radius);
    style.Border = color::kInk;
    style.BorderWidth = 2;
    return Box(parent, style).Named("gum");
}

} // namespace

Element Dim(Node& parent, float opacity) {
    return Box(parent, box::Flat(Color::Hex(0x160E33, opacity))).Named("dim").Fill().Blocking();
}

Element Backdrop(Node& parent, Color middle, Color edge) {
    const BoxStyle style{.Top = middle, .Bottom = edge, .Radial = true, .Rays = 18, .RayStrength = 0.045f};
    // The negative margin pushes the backdrop 2 units past its parent's edges, so no gap shows
    // along the border.
    return Box(parent, style).Named("backdrop").Fill(-2).Blocking();
}

Element Sunburst(Node& parent, float diameter, Color color) {
    // Both ends use the same colour and differ only in alpha, so the rays fade without shifting in
    // hue.
    const BoxStyle style{.Top = color.WithAlpha(0.75f),
                         .Bottom = color.WithAlpha(0),
                         .Radius = BoxStyle::kRound,
                         .Radial = true,
                         .Rays = 14,
                         .RayStrength = 0.5f};
    return Box(parent, style).Named("sunburst").Size(diameter, diameter).Moving(Idle::Spin);
}

Element Sparkle(Node& parent, float size) {
    return Icon(parent, "shape/sparkle", size, text::Dark(0, Color::White)).Named("sparkle").Moving(Idle::Twinkle);
}

Element TopPane(Node& parent) {
    const Element pane = Row(parent, 12, anchor::kCenter, {kMargin, 0, kMargin, 2}).Named("top pane");
    // The picture goes on the row's own node. As a child box it would be laid out as one more
    // entry.
    pane.Add<Picture>().Box = {.Top = Color::Hex(0x2F2A6E),
                               .Bottom = Color::Hex(0x241C58),
                               .Lip = Color::Hex(0x4F4AA6),
                               .LipHeight = 3,
                               .Shadow = color::kInk,
                               .ShadowDrop = 3};
    return pane.Height(kTopPaneHeight).FillWidth().At(anchor::kTop).Blocking();
}

Element Teeth(Node& parent, float width) {
    const Element teeth = Element(parent.AddChild("teeth")).Size(width, 24);
    Gum(teeth, 9).Height(22).FillWidth().At(anchor::kTop, 0, 8);
    // A width of 600 gives (600 - 12) / 28 = 21 teeth.
    const int count = ToInt((width - 12) / kToothPitch);
    // Centres the teeth round the middle: 21 of them run from -280 to 280. Dividing by 2.0f keeps
    // the half steps of an even count, so four teeth stand at -42, -14, 14 and 42.
    for (int i = 0; i < count; ++i)
        Tooth(teeth, {21, 20}, 2.4f).At(anchor::kTop, (i - (count - 1) / 2.0f) * kToothPitch, -1);
    return teeth;
}

TitleElement Ribbon(Node& parent, std::string key, float width, Role role) {
    constexpr Vec2 kTailSize{84, 68};
    const Color tail = ColorsOf(role).Lip;
    TitleElement ribbon = TitleElement(parent.AddChild("ribbon")).Size(width, 84);
    // Each tail is 84 wide and pushed out by 42, so half of it shows and half is tucked behind the
    // face. Window relies on both tails being created before the face when it slips its teeth in
    // between.
    Shape(ribbon, "shape/ribbon-left", kTailSize, tail, tail, 3.5f).At(anchor::kLeft, -42, -15);
    Shape(ribbon, "shape/ribbon-right", kTailSize, tail, tail, 3.5f).At(anchor::kRight, 42, -15);
    BoxStyle style = box::Button(role);
    style.BorderWidth = 4;
    const Element face = Box(ribbon, style).Fill();
    ribbon.Caption = Text(face, std::move(key), text::Banner(54)).FillWidth(40, 40).At(0, 4);
    return ribbon;
}

TitleElement Shout(Node& parent, std::string key, Vec2 size, Role role) {
    const RoleColors colors = ColorsOf(role);
    TitleElement shout =
        Shape(parent, "shape/burst", size, Lerp(colors.Bottom, colors.Top, 0.3f), colors.Bottom, 4).node();
    // Text and margins scale with the burst: the default 380 by 120 gives a text size of 44.4 and
    // margins of 49.4. Caption must be set before the chained calls below, as they return a copy
    // of the whole TitleElement.
    shout.Caption = Text(shout, std::move(key), text::Gold(size.y * 0.37f)).FillWidth(size.x * 0.13f, size.x * 0.13f);
    return shout.Named("shout").Turned(4);
}

Element Logo(Node& parent) {
    constexpr float kPitch = 28;
    constexpr Vec2 kToothSize{21, 21};
    const Element logo = Element(parent.AddChild("logo")).Size(200, 160);
    const Element mouth = Gum(logo, 10).Named("mouth").Size(176, 58);
    BoxStyle tongue = box::Flat(Color::Hex(0xF0486A), BoxStyle::kRound);
    tongue.Bottom = Color::Hex(0xC22850);
    tongue.BottomRadius = 0;
    Box(mouth, tongue).Named("tongue").Size(104, 22).At(anchor::kBottom, 0, 2);
    // The six upper teeth stand at -70 to 70 and the five lower ones at -56 to 56, half a pitch
    // apart, so each lower tooth faces a gap between two upper ones.
    for (int i = 0; i < 6; ++i)
        Tooth(mouth, kToothSize, 1.8f).Astride(anchor::kTop, (i - 2.5f) * kPitch, -13);
    for (int i = 0; i < 5; ++i)
        Tooth(mouth, kToothSize, 1.8f).Astride(anchor::kBottom, (i - 2) * kPitch, 13).Turned(180);

    Value(logo, "GRIND", text::Gold(59)).At(0, 52);
    const Element lower = Row(logo, 7).At(0, -49);
    Value(lower, "MAW", text::Gold(52));
    Value(lower, "3D", {29, color::kIce, ColorsOf(Role::Navigate).Bottom});
    return logo;
}

} // namespace gm::ui
