// The panels about the car itself: its card and stats on the left, and the tier strip with the price of the next
// tier at the bottom right.

#include "content/kit/ui/kit.h"
#include "content/panels/garage/garage_panels.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/panels/garage_ui_stats.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"

namespace gm::garage_panels {
namespace {

using namespace ui;
using Type = CarsUpgrades::Type;

// BuildCarCard makes all of these at once, so TierLights holds eight entries from the start, lit
// or not.
constexpr int kTierLights = 8;
constexpr Vec2 kPriceItem{76, 76};
constexpr Vec2 kUpgradeButton{230, 84};
// Shared by the car card and the stat panel, which both hang from the top left at kMargin, so
// their edges line up. The card ends at 84 + 92 = 176 below the top and the stats begin at 186, so
// a taller card needs the panel moved too.
constexpr float kPanelWidth = 268;
constexpr float kRightWidth = 640;
constexpr float kTierInfoWidth = 164; // the tier's number and what it gives, with room for a sign's badge
// One step along the strip is this width plus kTierSpacing, 44, and kStripView counts on it.
// BuildTier draws the tab 4 smaller each way, 36 by 56, inside the cell.
constexpr Vec2 kTier{40, 60};
constexpr float kTierSpacing = 4;
// The chosen tier's middle stands at the strip's reference place, and so does the first tier's at rest.
constexpr float kStripLeft = Garage_UI_Upgrade::kReferenceX - kTier.x / 2;
constexpr float kStripEnds = 6; // after the info
// The strip holds eleven tiers and the info in view: a slide stops where the last eleven stand.
constexpr float kStripView =
    kStripLeft + Garage_UI_Upgrade::kTiersInView * (kTier.x + kTierSpacing) + kTierInfoWidth + kStripEnds;

// One row of the stat panel. Key serves twice in AddStat, as the line's node name and as its
// caption, and Gain is the tag under which the line's gain text is filed in StatsInfos.
struct StatInfo {
    const char* Key;
    const char* Icon;
    Role Holder;
    Type Gain;
};

// BuildStats picks these by index, 0 to 3, and stores the lines as ArmorStat, DamageStat,
// HandlingStat and TurboStat in that order. Reordering the table without changing those indices
// would put values beside the wrong captions.
constexpr StatInfo kStats[] = {
    {"HEALTH", "glyph/heart", Role::Close, Type::HP},
    {"BITE", "shape/fangs", Role::Selected, Type::DamageEat},
    {"SPEED", "glyph/speedometer", Role::Navigate, Type::Speed},
    {"TURBO", "shape/bolt", Role::Navigate, Type::Turbo},
};

// Builds one line that serves two panels. The current value and the bar go into the returned stat,
// while the gain text is registered with the upgrade panel's infos, so that a tier's gain can be
// printed beside the stat it raises.
Garage_UI_Stats_Stat& AddStat(Node& parent, const StatInfo& info, Garage_UI_Upgrade_UpgInfos& gains,
                              Node& upgradePanel) {
    const Element line = Group(parent, info.Key).Height(52);
    const Element holder = Box(line, box::Button(info.Holder, 13)).Size(44, 46).At(anchor::kLeft);
    Icon(holder, info.Icon, 24).At(0, 2);
    const Element words = Row(line, 6).FillWidth(53, 0).At(anchor::kTop);
    Text(words, info.Key, text::Dark(19), anchor::kLeft).Grow();
    auto& stat = line.Add<Garage_UI_Stats_Stat>();
    stat.Stat_Text = Value(words, "0", text::Dark(20));
    // Tied to the upgrade panel, not to the stats panel it stands in, so the gains come and go
    // with the former while the stat values stay.
    const Element gain = Value(words, "+0", text::Dark(18, color::kGainOnCream)).ShownBy(upgradePanel);
    // The same element fills both places of the entry, as the thing to show and as the text to
    // write. AddOtherGains leaves the last one null, because its signs carry no number.
    gains.StatsInfos.push_back({info.Gain, gain, gain});
    // A car's track is as long as its best tier against the best of all cars: it starts under the name, as a ruler.
    const BarElement bar = Bar(line, {188, 21}, Role::Selected, 0).At(anchor::kBottomLeft, 53, 3).WithPreview();
    // Two fills share one track. Level lies in front and Behind under it, so the next value is
    // seen only where it reaches past the current one.
    stat.Slider_Current = bar.Level;
    stat.Slider_Next = bar.Behind;
    return stat;
}

// The layers stack in build order, each later one covering the earlier. An equipped pip therefore
// looks equipped whether or not the unlocked flag is set too, and with neither flag the bare
// socket shows.
void BuildPip(Node& node) {
    const Element pip = Element(node).Size(16, 16);
    auto& slot = pip.Add<Garage_UI_Stats_Slot>();
    slot.StateAnimator = node.GetOrAdd<Animator>();
    Box(pip, box::Socket(8)).Fill();
    Box(pip, box::Button(Role::Navigate, 8)).Fill(2).ShownBy(node, garage_anim::kIsUnlocked);
    Box(pip, box::Button(Role::Go, 8)).Fill(2).ShownBy(node, garage_anim::kIsEquiped);
}

// Puts a single pip after the icon and into the list, where it becomes the first entry.
void AddPips(Node& parent, const char* icon, std::vector<Ref<Garage_UI_Stats_Slot>>& pips) {
    const Element row = Row(parent, 3);
    Icon(row, icon, 22);
    pips.push_back(row.node().AddChild("pip", BuildPip).Get<Garage_UI_Stats_Slot>());
}

// Fills the card's fields in `stats` but leaves the entrance to the caller: BuildStats ties the
// returned plate to its root's animator.
Element BuildCarCard(Node& screen, Garage_UI_Stats& stats) {
    const Element plate = Plate(screen, {kPanelWidth, 92}).At(anchor::kTopLeft, kMargin, -84).Named("car_card");
    stats.CarName_Text = Text(plate, "", text::Gold(40), anchor::kLeft).Width(160).At(anchor::kTopLeft, 16, -12);
    const Element tier = Row(plate, 4).At(anchor::kTopRight, -14, -22);
    Text(tier, "TIER", text::Colored(19, color::kIce)).Width(60);
    stats.CarLevel_Text = Value(tier, "0", text::Colored(19, color::kIce));
    const Element lights = Row(plate, 2).At(anchor::kBottomLeft, 16, 12);
    for (int i = 0; i < kTierLights; ++i)
        stats.TierLights.push_back(Pip(lights, true).Level);
    const Element cards = Row(plate, 2).At(anchor::kBottomRight, -12, 8);
    stats.Cards_Ico = Icon(cards, "card/gator", 30);
    stats.Cards_Count = Value(cards, "0", text::White(20));
    return plate;
}

// Works for a price component that has Animator, Text and CanvasGr, the fields it touches on Item.
// The new component is stored in `field` before the return, which the card price in BuildPriceRow
// relies on, and the returned element gives the caller the remaining parts, such as the icon.
template <class Item>
ItemElement AddPrice(Node& row, Sprite icon, Ref<Item>& field) {
    const ItemElement price = Price(row, std::move(icon), "0", kPriceItem);
    auto& item = price.node().Add<Item>();
    item.Animator = price.node().GetOrAdd<Animator>();
    Element(price.node()).PunchedBy(price.node()); // a price that the player cannot pay swells as it turns red
    item.Text = price.Value;
    item.CanvasGr = price.node().GetOrAdd<WidgetGroup>();
    field = item;
    return price;
}

// A tick on a bought tier and a lock on one not yet open, by the animator on `states`.
void AddTierMarks(const Element& holder, Node& states) {
    // The two marks read different flags and take different corners. A tier that is open but not
    // bought has kIsUnlocked set and kIsDone clear, so it shows neither.
    Icon(holder, "glyph/check-circle", 20, text::White(20))
        .At(anchor::kTopRight, -2, -2)
        .ShownBy(states, garage_anim::kIsDone);
    Icon(holder, "glyph/lock", 18).At(anchor::kBottomRight, -2, 2).HiddenBy(states, garage_anim::kIsUnlocked);
}

// Two animators do separate jobs: the tab's own carries the selection, and the one on `node`
// carries the bought and unlocked flags. AddTierMarks must get `node`, not the tab, or the marks
// would follow the wrong animator.
void BuildTier(Node& node) {
    const Element holder = Element(node).Size(kTier.x, kTier.y);
    const ButtonElement tab = Tab(holder, "", {}, kTier - Vec2{4, 4});
    auto& tier = node.Add<Garage_UI_Upgrade_LevelsBut>();
    tier.But = tab;
    tier.SelectedAnimator = tab.Get<Animator>();
    tier.StateAnimator = node.GetOrAdd<Animator>();
    tier.LevelText = tab.Caption;
    AddTierMarks(holder, node);
}

// What a tier gives besides the four stat lines, which show their own gains: one sign each.
struct OtherGain {
    Type Gain;
    const char* Icon;
    bool Slot; // a slot more, marked with a plus
};

// AddOtherGains turns each row into a hidden cell and an entry in StatsInfos, nine in all.
constexpr OtherGain kOtherGains[] = {
    {Type::Turn, "glyph/steering", false},       {Type::Stabilize, "glyph/scale-balance", false},
    {Type::GadgetSlotUnlock, "gadget/1", true},  {Type::RamSlotUnlock, "ram/1", true},
    {Type::TurretSlotUnlock, "gun/1", true},     {Type::DronSlotUnlock, "drone/1", true},
    {Type::BombSlotUnlock, "bomb/1", true},      {Type::GiftBox_Golden, "box/golden", false},
    {Type::GiftBox_Silver, "box/silver", false},
};

constexpr Vec2 kGainCell{36, 36}; // a tier gives at most two of these

void AddOtherGains(Node& info, Garage_UI_Upgrade_UpgInfos& gains) {
    // Starts just right of the head column, which ends at 8 + 64 = 72. Two cells with their gap
    // take 36 + 4 + 36 = 76 and end at 150 of the info's 164, which leaves 14 for a plus badge
    // that hangs over the corner.
    const Element row = Row(info, 4).At(anchor::kLeft, 74, 0).Named("gains");
    for (const OtherGain& gain : kOtherGains) {
        const Element cell = Box(row, box::Socket(10)).Size(kGainCell.x, kGainCell.y).Hidden();
        Icon(cell, gain.Icon, 28, text::White(26));
        if (gain.Slot)
            Badge(cell, "+", Role::Go, 20).Astride(anchor::kTopRight);
        gains.StatsInfos.push_back({gain.Gain, cell, nullptr});
    }
}

// The order of building matters: the first tier enters the scrolled content before the info, so
// the info stands after it. BuildStats later adds its four stat entries to the same StatsInfos,
// behind the ones made here.
void BuildStrip(Garage_UI_Upgrade& upgrade, Node& panel) {
    // The 24 extra units leave 12 at each end of the centred strip. The price plate is 102 high
    // and starts at kMargin, so the offset of 112 keeps a gap of 10 above it.
    const Element plate =
        Plate(panel, {kStripView + 24, 86}).At(anchor::kBottomRight, -kMargin, kMargin + 112).Named("tiers");
    auto& gains = plate.Add<Garage_UI_Upgrade_UpgInfos>();
    gains.PointerAnimator = plate.node().GetOrAdd<Animator>();
    const ScrollElement strip =
        ScrollRow(plate, {kStripView, 80}, kTierSpacing, {kStripLeft, 4, kStripEnds, 4}).At(anchor::kCenter, 0, 0);
    upgrade.grid = strip.Content;
    upgrade.scroll = strip.node().Get<ScrollView>();
    Node& first = strip.Content.node().AddChild("tier", BuildTier);
    upgrade.UpgradeButs.push_back(first.Get<Garage_UI_Upgrade_LevelsBut>());
    // The info rides in the strip, right after the chosen tier.
    const Element info = Group(strip.Content, "tier_info").Size(kTierInfoWidth, 80);
    info.node().Add<LayoutSize>();
    const Element head = Column(info, 0).At(anchor::kLeft, 8, 0).Width(64);
    Text(head, "TIER", text::Colored(18, color::kIce));
    gains.Level_Text = Value(head, "1", text::Gold(34));
    // The same marks as on a tab, but driven by the plate's animator, which is kept as
    // PointerAnimator, so the info has flags of its own apart from those of the tabs.
    AddTierMarks(head, plate.node());
    // The car's rank and the one the tier gives, on the number's corners; no rank is shown in play yet.
    for (auto [image, corner] :
         {std::pair{&gains.ImgCurrentRank, anchor::kTopLeft}, {&gains.ImgRankUpgrade, anchor::kBottomLeft}}) {
        const Element medal = Icon(head, "rank/1", 22).Loose().Astride(corner).Hidden();
        *image = medal.Get<Picture>();
    }
    AddOtherGains(info, gains);
    gains.Panel = info;
    // Must stay the width the info was built with. kStripView counts on it as well, and with a
    // wider info the view would no longer hold eleven tiers beside it.
    gains.PanelWidth = kTierInfoWidth;
    upgrade.AudioTierSizeToMinimum = sounds::kTierShrink;
    upgrade.AudioChangeTierPosition = sounds::kTierSlide;
    upgrade.AudioTierSizeToMaximum = sounds::kTierWiden;
    upgrade.UpgInfos = gains;
}

constexpr int kFannedCards = 3;
constexpr Vec2 kCardFan{64, 50};
constexpr int kFlyingCards = 4;     // the counter waits for as many before it goes
constexpr float kCardFlight = 0.3f; // seconds for each card spent
constexpr float kCardRise = 140;    // panel units up toward the car

// The cards paid for a tier fly up out of the fan one after another: as many as the price ("cardNum"), four at most,
// each time "is_ON" fires.
void AddSpentCards(const Element& fan, Garage_UI_Upgrade_CardsUpg& cards, Animator& animator) {
    // Kept beside CardsLoaderFaces because the tracks below animate whole nodes, while the
    // component is given only the pictures.
    std::vector<Ref<Node>> flying;
    for (int i = 0; i < kFlyingCards; ++i) {
        const Element card = Icon(fan, "card/gator", 40).Named("spent_card").At(anchor::kLeft);
        // Built inactive because the rest state has no track that would hide the card. After a
        // flight, the last Switch key turns it off again.
        card.node().SetActive(false);
        cards.CardsLoaderFaces.push_back(card.Get<Picture>());
        flying.push_back(card.node());
    }
    animator.AddState("rest");
    // One state for each number of cards, spent_1 to spent_4, with tracks for just that many. In
    // spent_3 the cards fly from 0 to 0.3, 0.3 to 0.6 and 0.6 to 0.9 seconds, so one is in the air
    // at a time.
    for (int spent = 1; spent <= kFlyingCards; ++spent) {
        const std::string name = "spent_" + ToText(spent);
        AnimState& state = animator.AddState(name);
        for (int i = 0; i < spent; ++i) {
            const float start = static_cast<float>(i) * kCardFlight;
            const float end = start + kCardFlight;
            Node& card = *flying[static_cast<std::size_t>(i)];
            // The key at 0 hides a card that has to wait for its turn. The first card also starts
            // at 0, so its key there must be true, or two keys would disagree at the same moment.
            state.Switch(card, {{0, i == 0}, {start, true}, {end, false}});
            state.Move(card, {{start, {}}, {end, {0, kCardRise, 0}, Ease::Out}});
            state.Scale(card, {{start, 1.f}, {end, 1.4f}});
        }
        // Entered from any state, so a trigger need not wait for the rest state. The price has to
        // be in kCardNum by the time the trigger fires, since the conditions below choose the
        // state by it.
        Transition& fly = animator.AddTransition(kAnyState, name).OnTrigger(garage_anim::kIsOn);
        if (spent < kFlyingCards)
            fly.WhenEqual(garage_anim::kCardNum, spent);
        // Runs for the last state only. Instead of one equal test, spent_4 refuses 1, 2 and 3,
        // which the other states take, so a price of 7 passes all three refusals and sends up four
        // cards.
        for (int fewer = 1; spent == kFlyingCards && fewer < kFlyingCards; ++fewer)
            fly.WhenNotEqual(garage_anim::kCardNum, fewer);
        animator.AddTransition(name, "rest").AtEnd();
    }
}

void BuildCardCounter(Node& row, Garage_UI_Upgrade& upgrade) {
    const Element panel = Row(row, 4).Named("cards");
    auto& cards = panel.Add<Garage_UI_Upgrade_CardsUpg>();
    cards.Panel = panel;
    // The cards held fan out, the first on top; a badge says when there are more.
    const Element fan = Group(panel, "fan").Size(kCardFan.x, kCardFan.y);
    // Counts down so that the front card is built last and drawn over the others. The offsets and
    // tilts come out as 20 and -16 degrees, then 10 and -8, then 0 and 0.
    for (int i = kFannedCards - 1; i >= 0; --i) {
        const Element card = Icon(fan, "card/gator", 40).At(anchor::kLeft, static_cast<float>(i) * 10, 0);
        card.node().SetLocalEuler({0, 0, static_cast<float>(i) * -8});
        // Inserting at the front undoes the reversed build order, so Cards[0] is the upright card
        // on top. Face takes that one below, which needs kFannedCards to be at least 1.
        cards.Cards.insert(cards.Cards.begin(), card.Get<Picture>());
    }
    cards.Face = cards.Cards.front();
    cards.Card4plas = Badge(fan, "+", Role::Selected, 22).Astride(anchor::kTopRight).Hidden();
    const Element count = Column(panel, 2);
    cards.CutentCards_Bottom = Value(count, "0/1", text::White(22));
    cards.SliderBar = Bar(count, {64, 10}, Role::Selected, 0).Level.Get<Picture>();
    cards.Arrow_Obj = Icon(panel, "glyph/arrow-up-bold", 24, text::Colored(24, color::kLime));
    upgrade.Cards = cards;
    upgrade.CardsAnimator = panel.node().GetOrAdd<Animator>();
    // Comes after the fan's cards and badge, so that the flying cards are drawn over them, and
    // after CardsAnimator is set, because it is dereferenced here.
    AddSpentCards(fan, cards, *upgrade.CardsAnimator);
}

void BuildPriceRow(Node& panel, Garage_UI_Upgrade& upgrade) {
    const Element plate = Plate(panel, {kRightWidth, 102}).At(anchor::kBottomRight, -kMargin, kMargin).Named("price");
    const Element row = Row(plate, 6).Fill({10, 10, 10, 10});
    auto& prices = plate.Add<Garage_UI_Upgrade_Prices>();
    AddPrice(row, "resource/alloy", prices.ItmRes_Alloy);
    AddPrice(row, "resource/chems", prices.ItmRes_Chems);
    AddPrice(row, "resource/energycell", prices.ItmRes_Energycell);
    AddPrice(row, "resource/electronics", prices.ItmRes_Electronics);
    AddPrice(row, "resource/ruby", prices.ItmRes_Rubies);
    // The right side of an assignment is evaluated first, so AddPrice has already filled
    // prices.itmCard when the left side follows it. If this line is split, the call must still
    // come first, or an unset reference would be followed.
    prices.itmCard->imgCard = AddPrice(row, "card/gator", prices.itmCard).Icon.Get<Picture>();
    BuildCardCounter(row, upgrade);
    Spacer(row).Grow();
    // The four buttons have the group's size and the same place in it, so the button does not jump
    // when one takes over from another. The two in the Disabled role are given no upgrade sound.
    const Element buttons = Group(row, "buttons").Size(kUpgradeButton.x, kUpgradeButton.y);
    upgrade.Upgrade_But = TextButton(buttons, "UPGRADE", Role::Go, kUpgradeButton, "glyph/arrow-up-bold")
                              .Named("upgrade_resources")
                              .Sounding(sounds::kUpgrade);
    upgrade.Upgrade_Gray_But =
        TextButton(buttons, "UPGRADE", Role::Disabled, kUpgradeButton, "glyph/arrow-up-bold").Named("upgrade_short");
    upgrade.BtnUpgradeByCards = TextButton(buttons, "UPGRADE", Role::Selected, kUpgradeButton, "card/gator")
                                    .Named("upgrade_cards")
                                    .Sounding(sounds::kUpgrade);
    upgrade.BtnUpgradeByCards_UnActive =
        TextButton(buttons, "UPGRADE", Role::Disabled, kUpgradeButton, "card/gator").Named("upgrade_cards_short");
    upgrade.Prices = prices;
}

} // namespace

// Must run before BuildStats, which needs the UpgInfos that BuildStrip sets here.
Garage_UI_Upgrade& BuildUpgrade(Node& screen) {
    const Element panel = Group(screen, "upgrade").Fill();
    auto& upgrade = panel.Add<Garage_UI_Upgrade>();
    upgrade.ShowAnimator = panel.node().GetOrAdd<Animator>();
    BuildStrip(upgrade, panel);
    BuildPriceRow(panel, upgrade);
    // The strip's plate reaches 112 + 86 = 198 above kMargin, so 206 leaves a gap of 8 under this
    // button.
    upgrade.Equipment_But = TextButton(panel, "EQUIP", Role::Navigate, {180, 64}, "gun/1")
                                .At(anchor::kBottomRight, -kMargin, kMargin + 206);
    // Runs last because it covers just the children that exist by now: the strip, the price plate
    // and the EQUIP button. A child added after this loop would get no entrance and would ignore
    // kIsOn.
    for (const Ref<Node>& child : panel.node().Children())
        Element(*child).ShownBy(panel, garage_anim::kIsOn, Entrance::FromRight);
    return upgrade;
}

// Needs the upgrade panel already built: its UpgInfos is dereferenced here, and its node governs
// when the gains are seen. The two panels share one StatsInfos list, yet each has its own
// ShowAnimator, so either can slide in without the other.
Garage_UI_Stats& BuildStats(Node& screen, Garage_UI_Upgrade& upgrade) {
    const Element root = Group(screen, "stats").Fill();
    auto& stats = root.Add<Garage_UI_Stats>();
    stats.ShowAnimator = root.node().GetOrAdd<Animator>();
    BuildCarCard(root, stats).ShownBy(root, garage_anim::kIsOn, Entrance::FromLeft);
    const Element panel = Panel(root, {kPanelWidth, 318}).At(anchor::kTopLeft, kMargin, -186).Named("stat_lines");
    panel.ShownBy(root, garage_anim::kIsOn, Entrance::FromLeft);
    // The panel's 318 less 14 above and below leaves 290. Four lines of 52 with a gap of 6 after
    // each take 232, so 58 remain for the row of pips.
    const Element lines = Column(panel, 6).Fill({14, 14, 14, 14});
    Node& upgradePanel = upgrade.node();
    Garage_UI_Upgrade_UpgInfos& gains = *upgrade.UpgInfos;
    stats.ArmorStat = AddStat(lines, kStats[0], gains, upgradePanel);
    stats.DamageStat = AddStat(lines, kStats[1], gains, upgradePanel);
    stats.HandlingStat = AddStat(lines, kStats[2], gains, upgradePanel);
    stats.TurboStat = AddStat(lines, kStats[3], gains, upgradePanel);
    const Element pips = Row(lines, 10).Named("slot_pips");
    auto& slots = pips.Add<Garage_UI_Stats_SlotsLines>();
    AddPips(pips, "gun/1", slots.Turrets);
    AddPips(pips, "ram/1", slots.Rams);
    AddPips(pips, "drone/1", slots.Drones);
    AddPips(pips, "gadget/1", slots.Gadgets);
    stats.SlotsLines = slots;
    return stats;
}

} // namespace gm::garage_panels
