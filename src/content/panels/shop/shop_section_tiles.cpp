// The tiles of the shop's sections: common items with their ruby price, free premium items, the free videos, and the
// stands of the premium cars and equipment.

#include "content/kit/ui/kit.h"
#include "content/panels/shop/shop_parts.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "gameplay/garage/panels/garage_ui_stats.h"
#include "gameplay/shop/premium_shop/shop_stands.h"
#include "gameplay/shop/premium_shop/shop_tiles.h"
#include "gameplay/shop/shop_anim.h"

namespace gm::shop_panels {

using namespace ui;

namespace {

// Used for both the bar and the holder around it in StatLine, so that the two stay equally wide.
constexpr float kBarWidth = 120;

// Dims a tile and ticks it once its item is bought for this period.
void BoughtMark(Node& face, Node& holder) {
    // The flag is read from `holder`, the tile's root, while the dim covers only `face`. The
    // callers give the root its Animator before they come here.
    Box(face, box::Flat(Color::Hex(0x231742, 0.55f), 16))
        .Fill()
        .ShownBy(holder, shop_anim::kIsPurchased, Entrance::Cut);
    Icon(face, "glyph/check-circle", 54, text::Colored(54, color::kLime))
        .ShownBy(holder, shop_anim::kIsPurchased, Entrance::Pop);
}

// A car's name over the foot of the tile's picture.
Ref<Label> NameOn(const ItemElement& tile, bool named) {
    // Null leaves the item's Ico_Name unset, so code that writes the name must allow for a tile
    // without one.
    if (!named)
        return nullptr;
    return Value(tile.Icon, "", text::White(15)).FillWidth(2, 2).At(anchor::kBottom, 0, 0);
}

// Builds one row of icon, bar and number, and puts the stat component on the row itself. The
// caller keeps the returned reference in its own field.
Garage_UI_Stats_Stat& StatLine(Node& parent, Sprite icon, Role role) {
    const Element line = Row(parent, 6).Height(24);
    Icon(line, std::move(icon), 20, text::Dark(0));
    auto& stat = line.Add<Garage_UI_Stats_Stat>();
    // The bar is anchored inside a holder of fixed size, so the row lays out the holder and the
    // number after it keeps its place at any level.
    const Element holder = Element(line.node().AddChild("bar")).Size(kBarWidth, 14);
    const BarElement bar = Bar(holder, {kBarWidth, 14}, role, 0).At(anchor::kLeft);
    stat.Slider_Current = bar.Level;
    stat.Stat_Text = Value(line, "0", text::Dark(17)).Width(44);
    return stat;
}

} // namespace

// The component and its Animator sit on the outer node, and the button and all that is seen lie
// under it. The cards picture and the zeros are only starting values.
Map_PremiumShop_Common_Item& CommonTile(Node& parent, Vec2 size, bool named) {
    const Element holder = Element(parent.AddChild("common")).Size(size.x, size.y);
    auto& item = holder.Add<Map_PremiumShop_Common_Item>();
    item.StateAnimator = holder.node().GetOrAdd<Animator>();
    const ButtonElement button = BareButton(holder, size);
    item.But = button;
    const Element column = Column(button.Face, 4, anchor::kTop).Fill();
    // The picture gives up 34 units of height to the price line below it: in a tile 200 high it is
    // 166 high.
    const ItemElement tile = Tile(column, "glyph/cards", "0", Role::Navigate, {size.x, size.y - 34});
    item.Ico = tile.Icon;
    item.Quantity_Text = tile.Value;
    item.Ico_Name = NameOn(tile, named);
    item.ButPrice_Text = Amount(column, "resource/ruby", "0", text::Dark(22)).Value;
    // Marks the whole button face, so the price is dimmed along with the picture.
    BoughtMark(button.Face, holder);
    return item;
}

// Built as the common tile is, but with no price line, so the picture takes the full size. It gets
// no bought mark.
Map_PremiumShop_Premium_Item& PremiumTile(Node& parent, Vec2 size, Sprite icon, bool named) {
    const Element holder = Element(parent.AddChild("premium")).Size(size.x, size.y);
    auto& item = holder.Add<Map_PremiumShop_Premium_Item>();
    item.StateAnimator = holder.node().GetOrAdd<Animator>();
    const ButtonElement button = BareButton(holder, size);
    item.But = button;
    const ItemElement tile = Tile(button.Face, std::move(icon), "0", Role::Special, size);
    item.Ico = tile.Icon;
    item.Quantity_Text = tile.Value;
    item.Ico_Name = NameOn(tile, named);
    // Premium items have no price: they are taken for nothing.
    const ItemElement free = Tag(button.Face, "FREE", Role::Go, 15);
    // With a name the tag sits tilted at the top right corner; without one it sits upright in the
    // middle of the top edge.
    if (named)
        free.Loose().Astride(anchor::kTopRight, -14, -4).Turned(-12);
    else
        free.Loose().Astride(anchor::kTop, 0, -2);
    return item;
}

// Holds three faces of one size: a button to watch, a button for VIP players, and a taken face
// without a button. `reward` is copied into each, so it must not be moved into the first.
Map_PremiumShop_Video_Item& VideoTile(Node& parent, Vec2 size, Sprite reward) {
    const Element holder = Element(parent.AddChild("video")).Size(size.x, size.y);
    auto& item = holder.Add<Map_PremiumShop_Video_Item>();
    item.StateAnimator = holder.node().GetOrAdd<Animator>();
    // Both buttons share this group, so the item can handle them as one through Container_But.
    const Element buttons = Group(holder, "buttons").Fill();
    item.Container_But = buttons;
    const ButtonElement video = BareButton(buttons, size);
    const ItemElement watch = Tile(video.Face, reward, "FREE", Role::Selected, size);
    watch.Value.Get<Label>().SetKey("FREE");
    Icon(watch.Icon, "glyph/play-circle", 40, text::White(0)).At(anchor::kBottomRight, -4, 4);
    item.But = video;
    // Stands in the same group as the watch button. Neither is hidden here; the item is handed
    // both.
    const ButtonElement vip = BareButton(buttons, size);
    const ItemElement take = Tile(vip.Face, reward, "TAKE", Role::Special, size);
    take.Value.Get<Label>().SetKey("TAKE");
    Icon(take.Icon, "glyph/crown", 36, text::Gold(0)).At(anchor::kTopLeft, 2, -2);
    item.But_VIP = vip;
    // Once taken for the day it dims and ticks as a bought tile does.
    const ItemElement taken =
        Tile(holder, reward, "FREE", Role::Selected, size).ShownBy(holder, shop_anim::kIsPurchased);
    taken.Value.Get<Label>().SetKey("FREE");
    // The mark goes on the taken face, outside the buttons' group, so it does not depend on that
    // group being shown. Face and mark follow the same flag on `holder`.
    BoughtMark(taken, holder);
    return item;
}

Map_PremiumShop_Equipments_Car& CarStand(Node& parent) {
    const Element stand = Column(parent, 6).Named("car");
    auto& car = stand.Add<Map_PremiumShop_Equipments_Car>();
    const ItemElement tile = Tile(stand, "car/gator", "", Role::Special, {190, 170});
    car.Ico = tile.Icon;
    // The tile's value slot, a number on the other tiles, carries the car's name here.
    car.Name_Text = tile.Value;
    const Element stats = Column(stand, 2);
    car.stat_HP = StatLine(stats, "glyph/heart", Role::Close);
    car.stat_EatDamage = StatLine(stats, "shape/fangs", Role::Selected);
    car.stat_Handling = StatLine(stats, "glyph/speedometer", Role::Navigate);
    car.stat_Turbo = StatLine(stats, "shape/bolt", Role::Navigate);
    car.But = TextButton(stand, "TAKE", Role::Go, {170, 60}).Sounding(sounds::kPurchase);
    return car;
}

Map_PremiumShop_Equipments_Equip& EquipStand(Node& parent) {
    const Element stand = Column(parent, 6).Named("equipment");
    auto& equip = stand.Add<Map_PremiumShop_Equipments_Equip>();
    // The picture's box is 150 by 130, which leaves room around the icon of 120; the name below
    // keeps to the same width.
    const Element picture = Box(stand, box::Glow(Role::Special, 16)).Size(150, 130);
    equip.Ico = Icon(picture, "gun/1", 120);
    equip.Name_Text = Value(stand, "", text::Dark(18)).Width(150);
    equip.But = TextButton(stand, "TAKE", Role::Go, {140, 60}).Sounding(sounds::kPurchase);
    return equip;
}

// Built by a builder, so that the section can copy it once a stand.
Node& OwnedPlaceholder(Node& parent, Vec2 size) {
    // `size` is captured by value because the builder can run again for a copy, after this call
    // has returned. Whatever a copy needs has to be built inside the lambda.
    return parent.AddChild("owned", [size](Node& holder) {
        Element(holder).Size(size.x, size.y);
        EmptyTile(holder, "glyph/check", "OWNED", size);
    });
}

} // namespace gm::shop_panels
