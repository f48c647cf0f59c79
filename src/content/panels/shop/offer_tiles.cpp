// The special offers' tiles: a large card with the pack's picture, its badges, countdown and a free take button.

#include "content/kit/ui/kit.h"
#include "content/panels/shop/shop_parts.h"
#include "content/sounds/sound_paths.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/shop/map_ui_unclock_level_offer.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/shop/offers/special_offer_kinds.h"
#include "gameplay/shop/shop_anim.h"
#include "gameplay/shop/shop_catalog.h"

namespace gm::shop_panels {

using namespace ui;

namespace {

constexpr Vec2 kChip{50, 48};

// What the pack holds, in a grid of chips; those of kinds it lacks hide.
void AddRewards(Node& column, OfferRewardWidgets& rewards) {
    AddRewardChips(Grid(column, 5, kChip, {4, 4}).Named("contents"), rewards, kChip);
}

// What VIP gives, one line each, where the other tiles list their contents.
constexpr struct {
    const char* Glyph;
    const char* Text;
} kVipPerks[] = {
    {"glyph/block-helper", "NO ADS"},
    {"glyph/play-circle", "FREE VIDEO REWARDS"},
    {"glyph/gift", "GIFT BOXES OPEN AT ONCE"},
    {"glyph/heart-pulse", "FREE REVIVES"},
};

void AddVipPerks(Node& column) {
    constexpr float kLineWidth = 250;
    const Element perks = Column(column, 3, anchor::kLeft).Named("perks");
    for (const auto& perk : kVipPerks) {
        const Element line = Row(perks, 8, anchor::kLeft).Width(kLineWidth);
        Icon(line, perk.Glyph, 22, text::Gold(0));
        Text(line, perk.Text, text::Dark(15), anchor::kLeft).Width(kLineWidth - 34);
    }
}

// While VIP runs the tile says so, and its second button extends it.
void AddVipButtons(Node& column, Map_PremiumShop_SpecialOffer_VIP& offer) {
    const Element inactive = Column(column, 4).Named("inactive");
    offer.inActiveGO = inactive;
    offer.But = TextButton(inactive, "TAKE", Role::Special, {240, 76}).Sounding(sounds::kPurchase);
    const Element active = Column(column, 4).Named("active");
    offer.activeGO = active;
    Tag(active, "VIP IS ON", Role::Go, 20);
    offer.btnBuy_WhenActive = TextButton(active, "EXTEND", Role::Special, {240, 64}).Sounding(sounds::kPurchase);
}

enum class TileKind { Pack, Vip, RoadRepair };

Map_PremiumShop_SpecialOffer& AddTileRules(const Element& tile, TileKind kind) {
    switch (kind) {
    case TileKind::Vip: return tile.Add<Map_PremiumShop_SpecialOffer_VIP>();
    case TileKind::RoadRepair: return tile.Add<Map_SpecOfferUnlockLevel>();
    default: return tile.Add<Map_PremiumShop_SpecialOffer_Resources>();
    }
}

void BuildTile(Node& root, TileKind kind) {
    const bool isVip = kind == TileKind::Vip;
    const Element tile = Element(root).Size(kOfferTileSize.x, kOfferTileSize.y);
    Map_PremiumShop_SpecialOffer& offer = AddTileRules(tile, kind);
    const Element card = Panel(tile, kOfferTileSize).Fill();
    // VIP lists its perks as well as its buttons, so its lines sit closer.
    const float spacing = isVip ? 2 : 6;
    const Element column = Column(card, spacing, anchor::kTop, {12, 14, 12, 12}).Fill();
    // The offer's picture, with its name above, stands over the well and under the badges on it.
    const float room = kOfferCaptionHeight + spacing;
    const Element showcase = Group(column, "showcase").Size(260, room + kOfferWellHeight);
    const Element picture = Box(showcase, box::Well()).Size(260, kOfferWellHeight).At(anchor::kBottom);
    Sunburst(picture, 170, isVip ? Color::Hex(0xFF6FD8) : Color::Hex(0xFFC23A)).Loose();
    const Element visual = Group(showcase, "visual").Fill();
    offer.offerPlaceHolder = visual;
    // Until the offer's own picture replaces it.
    Icon(visual, isVip ? "glyph/crown" : "glyph/gift", 110, text::White(0)).At(0, -room / 2).Moving(Idle::Bob);
    const Element timer = Row(showcase, 6).Named("timer").Loose().Astride(anchor::kBottom, 0, 0);
    Box(timer, box::Button(Role::Idle, 14)).Fill({-10, -4, -10, -4}).Loose();
    Icon(timer, "glyph/timer", 24, text::White(0));
    offer.Time_Text = Value(timer, "", text::White(20));
    offer.timerGO = timer;
    // The countdown sits astride the picture's foot; the contents keep below it.
    Element(column.node().AddChild("gap")).Size(10, isVip ? 14 : 8);
    if (isVip)
        AddVipPerks(column);
    else if (kind == TileKind::Pack)
        AddRewards(column, static_cast<Map_PremiumShop_SpecialOffer_Resources&>(offer).rewards);
    Spacer(column);
    if (isVip)
        AddVipButtons(column, static_cast<Map_PremiumShop_SpecialOffer_VIP&>(offer));
    else
        offer.But = TextButton(column, "TAKE", Role::Go, {240, 76}).Sounding(sounds::kPurchase);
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
    const ItemElement popular = Tag(showcase, "POPULAR", Role::Selected, 20);
    // In the picture's top corner, clear of the name above and of the countdown along its foot.
    popular.Loose().At(anchor::kTopLeft, 2, -8 - room).Turned(8).Hidden();
    offer.markerPopularGO = popular;
}

// Beside the briefing of a level behind a closed road, which sits on the right of the map.
void BuildUnlockLevelOffer(Node& root) {
    const Element screen = Screen(root, order::kScreen + 1);
    const Element holder =
        Group(screen, "offer").Size(kOfferTileSize.x, kOfferTileSize.y + 60).At(anchor::kRight, -420, -20);
    holder.ShownBy(root, shop_anim::kIsOn, Entrance::FromRight);
    Ribbon(holder, "REPAIR THE ROAD", 420, Role::Go).Scaled(0.6f).At(anchor::kTop, 0, 0);
    holder.node()
        .AddChild("offer_tile", [](Node& tile) { BuildTile(tile, TileKind::RoadRepair); })
        .SetLocalPosition({0, -30, 0});
    // The offer grants no resources, so the tile lists nothing: the space says what it does grant.
    const Element promise = Column(holder, 6).Named("promise").Loose().At(0, -74);
    Icon(promise, "glyph/clock-fast", 52, text::Dark(0));
    Paragraph(promise, "THE ROAD OPENS AT ONCE, WITH NOTHING TO GATHER", 240, text::Dark(20));
}

// The map's badge of the player's offers, under the counters on the left.
void BuildSpecOfferBadge(Node& root) {
    const Element screen = Screen(root, order::kScreen);
    auto& badge = root.Add<Map_UI_SpecOffer_Small_Controller>();
    badge.animator = root.GetOrAdd<Animator>();
    const Element holder = Group(screen, "badge").Size(150, 150).At(anchor::kTopLeft, 140, -74);
    holder.ShownBy(root, shop_anim::kIsOn, Entrance::Pop);
    const ButtonElement button = BareButton(holder, {150, 150});
    badge.btnPress = button;
    Box(button.Face, box::Button(Role::Special, 26)).Fill({10, 10, 10, 26});
    const Element picture = Group(button.Face, "picture").Size(110, 80).At(0, 12);
    picture.CuedBy(root, shop_anim::kTriggerSwap);
    badge.offerPlaceHolder = picture;
    Tag(button.Face, "OFFER", Role::Selected, 16).Loose().Astride(anchor::kTop, 0, -12).Turned(-6);
    const Element timer = Row(button.Face, 4).Named("timer").At(anchor::kBottom, 0, 6);
    Box(timer, box::Button(Role::Idle, 12)).Fill({-8, -3, -8, -3}).Loose();
    Icon(timer, "glyph/timer", 20, text::White(0));
    badge.txtTimer = Value(timer, "", text::White(18));
}

Ref<PremiumShop_Offer_RewardValue> RewardChip(Node& grid, Sprite icon, Vec2 size) {
    const ItemElement chip = Chip(grid, std::move(icon), "0", size);
    auto& value = chip.Add<PremiumShop_Offer_RewardValue>();
    value.txtValue = chip.Value;
    return value;
}

} // namespace

Ref<PremiumShop_Offer_CardRewardValue> CardChip(Node& parent, Vec2 size) {
    const ItemElement chip = Chip(parent, "card/gator", "0", size);
    auto& cards = chip.Add<PremiumShop_Offer_CardRewardValue>();
    cards.txtValue = chip.Value;
    cards.cardIco = chip.Icon;
    return cards;
}

void AddRewardChips(Node& grid, OfferRewardWidgets& rewards, Vec2 chip) {
    rewards.rewardRuby = RewardChip(grid, "resource/ruby", chip);
    rewards.rewardAlloy = RewardChip(grid, "resource/alloy", chip);
    rewards.rewardChems = RewardChip(grid, "resource/chems", chip);
    rewards.rewardElectronics = RewardChip(grid, "resource/electronics", chip);
    rewards.rewardEnergycell = RewardChip(grid, "resource/energycell", chip);
    rewards.rewardKeySilver = RewardChip(grid, "key/silver", chip);
    rewards.rewardKeyGolden = RewardChip(grid, "key/golden", chip);
    rewards.rewardCard = CardChip(grid, chip);
    // The equipment pack gives one of each of its pieces, so a picture says it all.
    for (const ShopEquipment& piece : kGadgetsPack) {
        const std::string icon = Gadgets_GetInfos::Instance().GetIco(piece.Type, piece.Id);
        rewards.equipment.push_back(Chip(grid, icon, "", chip).node());
    }
}

void RegisterOfferTiles() {
    Templates::Register("Shop/offer_tile", [](Node& root) { BuildTile(root, TileKind::Pack); });
    Templates::Register("Shop/offer_tile_vip", [](Node& root) { BuildTile(root, TileKind::Vip); });
    Templates::Register(kUnlockLevelOfferTemplate, BuildUnlockLevelOffer);
    Templates::Register(kSpecOfferBadgeTemplate, BuildSpecOfferBadge);
    // The grid's spacing parts the tiles, so the separator takes no cell of its own.
    Templates::Register("Shop/offer_separator", [](Node& root) { Element(root).Size(0, 0).Loose(); });
}

} // namespace gm::shop_panels
