/*
 * Builds the small widgets that show a value out of nested boxes, icons and texts, and returns
 * each as a handle whose fields point to the parts that a caller may change later. Looks come from
 * the theme's box and text styles, adjusted here where a widget differs. Bar and Ring set Level
 * first; WithTrail and WithPreview then add a second fill to the finished bar, and Pip reshapes a
 * Bar. The order in which children are added matters, since later siblings lie over earlier ones.
 */
#include "content/kit/ui/readouts.h"

namespace gm::ui {
namespace {

// Has to match the border width that box::Track sets, because Bar insets its level by this amount:
// less would let the level cover the ink, more would leave a gap.
constexpr float kBorder = 3;

// The inset is read from the bar's own box, so the new fill stays inside whatever border the bar
// has. It starts empty; a BarTrail or the game's code gives it its amount.
Element FillBehind(const BarElement& bar, const BoxStyle& style) {
    const Element behind = Box(bar, style).Named("behind").Fill(bar.Get<Picture>().Box->BorderWidth);
    // Level was added earlier, so without this move the new fill would cover it.
    behind.node().SetAsFirstSibling();
    behind.Get<Picture>().SetFillAmount(0);
    return behind;
}

// The middle is clear and the coloured border is the ring itself, so the border's width is the
// ring's thickness.
BoxStyle RingStyle(Color color, float thickness) {
    BoxStyle style = box::Flat(Color::Clear, BoxStyle::kRound);
    style.Border = color;
    style.BorderWidth = thickness;
    return style;
}

// Thins out the round button's border, lip, rim and shadow and drops its gloss, to suit something
// as small as a badge of 30 units.
BoxStyle BadgeStyle(Role role) {
    BoxStyle style = box::RoundButton(role);
    style.BorderWidth = kBorder;
    style.LipHeight = style.ShadowDrop = 3;
    style.RimHeight = 2;
    style.Gloss = 0;
    return style;
}

ItemElement Framed(Node& parent, std::string name, const BoxStyle& style, Vec2 size) {
    return Box(parent, style).Named(std::move(name)).Size(size.x, size.y).node();
}

// Sizes follow the height alone: at 76 units the icon is about 50, moved about 14 from the centre
// to leave room for a text of about 23.
ItemElement IconOverValue(ItemElement item, Sprite icon, std::string value, Vec2 size) {
    item.Icon = Icon(item, std::move(icon), size.y * 0.66f).At(0, size.y * 0.18f);
    item.Value = Value(item, std::move(value), text::White(size.y * 0.3f)).FillWidth(5, 5).At(anchor::kBottom, 0, 5);
    return item;
}

} // namespace

// Needs Level, whose corner radius it copies and which the trail follows. Behind holds one fill,
// so a bar takes either a trail or a preview.
BarElement BarElement::WithTrail() {
    Behind = FillBehind(*this, box::Flat(Color::White, Level.Get<Picture>().Box->Radius));
    Behind.Add<BarTrail>().Leader = Level;
    return *this;
}

BarElement BarElement::WithPreview(Role role) {
    Behind = FillBehind(*this, box::BarFill(role, widget().OwnSize().y));
    return *this;
}

// Places notches between the sections, none at the ends: 4 sections give notches at 0.25, 0.5 and
// 0.75, and 1 or fewer give none.
BarElement BarElement::WithNotches(int sections) const {
    for (int i = 1; i < sections; ++i) {
        // The cast comes before the division; whole numbers would put each notch at 0.
        const float place = static_cast<float>(i) / sections;
        Box(*this, box::Flat(color::kInk, 1)).Named("notch").Width(kBorder).FillHeight(1, 1).Astride({place, 0.5f});
    }
    return *this;
}

BarElement Bar(Node& parent, Vec2 size, Role role, float amount) {
    BarElement bar = Box(parent, box::Track()).Named("bar").Size(size.x, size.y).node();
    // The fill is styled for the height left inside both borders: a bar 17 high has a level of 11,
    // which sets its corners and lip.
    bar.Level = Box(bar, box::BarFill(role, size.y - 2 * kBorder)).Named("level").Fill(kBorder);
    bar.Level.Get<Picture>().SetFillAmount(amount);
    return bar;
}

// Stacks three rings: ink, groove and level. With a thickness of 10 the ink is 16 wide and the
// other two start 3 further in, so 3 units of ink show on either side of them.
BarElement Ring(Node& parent, float diameter, float thickness, Color color, float amount) {
    BarElement ring =
        Box(parent, RingStyle(color::kInk, thickness + 2 * kBorder)).Named("ring").Size(diameter, diameter).node();
    Box(ring, RingStyle(box::Track().Top, thickness)).Fill(kBorder);
    ring.Level = Box(ring, RingStyle(color, thickness)).Named("level").Fill(kBorder);
    ring.Level.Get<Picture>().FillDirection = Fill::Clockwise;
    ring.Level.Get<Picture>().SetFillAmount(amount);
    return ring;
}

// Keeps the level's fill amount at Bar's default of 1, so that switching the node is enough to
// light it.
BarElement Pip(Node& parent, bool lit, Vec2 size) {
    const BarElement pip = Bar(parent, size).Named("pip");
    pip.Get<Picture>().Box->Radius = 6;
    pip.Get<Picture>().Box->BorderWidth = 2;
    // The inset equals the border of 2 set above, and the radius is the outer 6 less that 2, which
    // keeps the two curves parallel.
    pip.Level.Fill(2).Get<Picture>().Box->Radius = 4;
    pip.Level.node().SetActive(lit);
    return pip;
}

ItemElement Counter(Node& parent, Sprite icon, std::string value, float width) {
    ItemElement counter = ItemElement(parent.AddChild("counter")).Size(width, 52);
    // The pill starts 22 units in and is 16 lower than the icon, so the icon overhangs it at the
    // left, top and bottom. The text begins at 52, where the icon ends.
    Box(counter, box::Socket(BoxStyle::kRound)).Fill({22, 8, 0, 8});
    counter.Icon = Icon(counter, std::move(icon), 52).At(anchor::kLeft);
    counter.Value = Value(counter, std::move(value), text::White(24)).FillWidth(52, 12);
    return counter;
}

ItemElement Price(Node& parent, Sprite icon, std::string value, Vec2 size) {
    return IconOverValue(Framed(parent, "price", box::Socket(), size), std::move(icon), std::move(value), size);
}

ItemElement Amount(Node& parent, Sprite icon, std::string value, const TextStyle& style) {
    ItemElement amount = Row(parent, 4).Named("amount").node();
    amount.Icon = Icon(amount, std::move(icon), style.Size * 1.4f);
    amount.Value = Value(amount, std::move(value), style);
    return amount;
}

ItemElement Chip(Node& parent, Sprite icon, std::string value, Vec2 size) {
    BoxStyle style = box::Glow(Role::Idle, 14);
    style.Rays = 0;
    ItemElement chip = Framed(parent, "chip", style, size);
    // With an empty value only Icon is set, so a caller that wants to change the amount later must
    // pass some text here.
    if (!value.empty())
        return IconOverValue(chip, std::move(icon), std::move(value), size);
    chip.Icon = Icon(chip, std::move(icon), std::min(size.x, size.y) * 0.86f);
    return chip;
}

ItemElement Tile(Node& parent, Sprite icon, std::string value, Role role, Vec2 size) {
    constexpr float kRadius = 16;
    // The band takes 28% of the height within limits: 150 gives 42, 100 gives 30 instead of 28,
    // and 160 gives 44 instead of 44.8.
    const float bandHeight = Clamp(size.y * 0.28f, 30, 44);
    ItemElement tile = ItemElement(parent.AddChild("tile")).Size(size.x, size.y);

    BoxStyle glow = box::Glow(role, kRadius);
    glow.BottomRadius = 0;
    // Reaches one border's width under the band, so that the two ink borders coincide as a single
    // line. The corners that meet there are square.
    const Element window = Box(tile, glow).Named("glow").Fill({0, 0, 0, bandHeight - kBorder});
    BoxStyle bandStyle = box::Button(role);
    bandStyle.Top = bandStyle.Bottom = bandStyle.Lip;
    bandStyle.Radius = bandStyle.Gloss = bandStyle.LipHeight = bandStyle.RimHeight = 0;
    bandStyle.BottomRadius = kRadius;
    const Element band = Box(tile, bandStyle).Named("band").Height(bandHeight).FillWidth().At(anchor::kBottom);

    tile.Icon = Icon(window, std::move(icon), std::min(size.x, size.y - bandHeight)).Fill(5);
    // Tiles narrower than 110 get smaller text in the same band: 42 high, it holds about 23.5
    // there and 28.6 on a wider tile.
    tile.Value = Value(band, std::move(value), text::White(bandHeight * (size.x < 110 ? 0.56f : 0.68f)))
                     .FillWidth(8, 8)
                     .At(0, 1);
    return tile;
}

ItemElement EmptyTile(Node& parent, Sprite glyph, std::string key, Vec2 size, bool inviting) {
    BoxStyle style = box::Flat(Color::Hex(0x1D1648), 16);
    style.Border = inviting ? Color::Hex(0x8F8AE8) : color::kInk;
    style.BorderWidth = kBorder;
    ItemElement tile = Framed(parent, "empty tile", style, size);
    // Reads the name before the glyph is moved away below. Shapes from the "shape/" set get 30% of
    // the width, other sprites 48%: about 30 and 48 on a tile 99 wide.
    const float glyphSize = size.x * (glyph.Name().starts_with("shape/") ? 0.3f : 0.48f);
    tile.Icon =
        Icon(tile, std::move(glyph), glyphSize, text::Dark(0, inviting ? color::kLime : color::kMuted)).At(0, 12);
    tile.Caption =
        Text(tile, std::move(key), text::Colored(17, color::kLilac)).FillWidth(7, 7).At(anchor::kBottom, 0, 9);
    return tile;
}

ItemElement InfoRow(Node& parent, Sprite icon, std::string key, std::string value, float height) {
    ItemElement row = Row(parent, 8, anchor::kLeft, {6, 4, 14, 4}).Named("info row").Height(height).FillWidth().node();
    row.Add<Picture>().Box = box::Well();
    row.Icon = Icon(row, std::move(icon), height - 2);
    // The caption takes the room that the icon and value leave, which keeps the value at the right
    // end.
    row.Caption = Paragraph(row, std::move(key), 0, text::Dark(22), anchor::kLeft).Fill();
    row.Value = Value(row, std::move(value), text::Colored(27, color::kYellow));
    return row;
}

ItemElement Badge(Node& parent, std::string value, Role role, float diameter) {
    ItemElement badge = Framed(parent, "badge", BadgeStyle(role), {diameter, diameter});
    badge.Value = Value(badge, std::move(value), text::White(diameter * 0.6f)).FillWidth(4, 4).At(0, 1);
    return badge.Loose().Astride(anchor::kTopRight, -8, -6);
}

ItemElement Tag(Node& parent, std::string key, Role role, float fontSize) {
    // The padding grows with the font, 12.6 a side at size 18, and is 2 larger at the bottom,
    // where the lip is.
    ItemElement tag = Row(parent, 0, anchor::kCenter, {fontSize * 0.7f, 6, fontSize * 0.7f, 8}).Named("tag").node();
    tag.Add<Picture>().Box = BadgeStyle(role);
    tag.Caption = Text(tag, std::move(key), text::White(fontSize));
    return tag;
}

} // namespace gm::ui
