// The special offers' tiles: a large card with the pack's picture, its badges, countdown and a free take button.

#include "content/kit/ui/kit.h"
#include "content/panels/shop/shop_parts.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "gameplay/shop/map_ui_unclock_level_offer.h"
#include "gameplay/shop/offers/special_offer_tile.h"

namespace gm::shop_panels {

using namespace ui;

namespace {

constexpr Vec2 kTileSize{300, 430};

void BuildTile(Node& root, bool isVip) {
    const Element tile = Element(root).Size(kTileSize.x, kTileSize.y);
    auto& offer = tile.Add<Map_PremiumShop_SpecialOffer>();
    const Element card = Panel(tile, kTileSize).Fill();
    const Element column = Column(card, 6, anchor::kTop, {12, 14, 12, 12}).Fill();
    offer.txtCaption = Value(column, "", text::Dark(26)).Width(260);
    const Element picture = Box(column, box::Well()).Size(260, 190);
    offer.offerPlaceHolder = Group(picture, "visual").Fill();
    Sunburst(picture, 180, isVip ? Color::Hex(0xFF6FD8) : Color::Hex(0xFFC23A)).Loose();
    Icon(picture, isVip ? "glyph/crown" : "glyph/gift", 110, text::White(0)).Moving(Idle::Bob);
    const Element timer = Row(column, 6).Named("timer");
    Icon(timer, "glyph/timer", 26, text::Dark(0));
    offer.Time_Text = Value(timer, "", text::Dark(22));
    offer.timerGO = timer;
    Spacer(column);
    offer.But = TextButton(column, "TAKE", isVip ? Role::Special : Role::Go, {240, 76});
    offer.But_Info =
        IconButton(card, "glyph/information-variant", Role::Navigate, {48, 48}).At(anchor::kTopRight, -8, -8);
    const ItemElement sale = Tag(card, "", Role::Close, 18);
    sale.Loose().Astride(anchor::kTopLeft, 40, -6).Turned(8);
    offer.discountSaleGO = sale;
    offer.txtDiscountSale = sale.Caption;
    const ItemElement saved = Badge(card, "", Role::Special, 62);
    saved.Astride(anchor::kBottomRight, -20, 110);
    offer.savedGO = saved;
    offer.txtSaved = saved.Value;
    const ItemElement popular = Tag(card, "POPULAR", Role::Selected, 20);
    popular.Loose().At(anchor::kTop, 0, -226).Turned(-4).Hidden();
    offer.markerPopularGO = popular;
}

// Beside the briefing of a level behind a closed road, which sits on the right of the map.
void BuildUnlockLevelOffer(Node& root) {
    const Element screen = Screen(root, order::kScreen + 1);
    const Element holder = Group(screen, "offer").Size(kTileSize.x, kTileSize.y + 60).At(anchor::kRight, -420, -20);
    holder.ShownBy(root, "is_ON", Entrance::FromRight);
    Ribbon(holder, "REPAIR THE ROAD", 420, Role::Go).Scaled(0.6f).At(anchor::kTop, 0, 0);
    Templates::Load("Shop/offer_tile").Instantiate(holder.node()).SetLocalPosition({0, -30, 0});
}

} // namespace

void RegisterOfferTiles() {
    Templates::Register("Shop/offer_tile", [](Node& root) { BuildTile(root, false); });
    Templates::Register("Shop/offer_tile_vip", [](Node& root) { BuildTile(root, true); });
    Templates::Register(kUnlockLevelOfferTemplate, BuildUnlockLevelOffer);
    Templates::Register("Shop/offer_separator", [](Node& root) { Element(root).Size(6, 380); });
}

} // namespace gm::shop_panels
