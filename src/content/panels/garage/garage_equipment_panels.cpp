// The equipment screen: every item of the five kinds on the left, three a line with the info of the chosen one, and
// the car's slots on the right.

#include "content/kit/ui/kit.h"
#include "content/panels/garage/garage_panels.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "gameplay/garage/equipment/garage_scroll_controller.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/equipment/garage_ui_slots.h"
#include "gameplay/garage/garage_anim.h"

namespace gm::garage_panels {
namespace {

using namespace ui;
using Kind = Gadgets_GetInfos::Types;

// The width also rules the lines and headers, which are 40 narrower: 416 has room for three items
// of 124 and two gaps of 10, 392 in all.
constexpr Vec2 kListSize{456, 510};
constexpr Vec2 kItem{124, 116};
constexpr Vec2 kSlot{80, 92};
constexpr float kInfoWidth = 410;
// Three columns of 80 with two gaps of 8 make 256, which leaves 13 at each side of the grid.
constexpr float kSlotBoardWidth = 282;
// Three rows of 92, two gaps and the margin beneath take 308, so 112 remain at the top for the
// title. BuildArrowToSlots measures from this height and from kSlotBoardTop, so the arrows move
// along when either changes.
constexpr float kSlotBoardHeight = 420;
constexpr float kSlotBoardTop = -84;
constexpr float kSlotGridMargin = 16;
// BuildSlots does not pass this to Grid, so it has to equal the spacing Grid uses by itself.
// Otherwise the arrows drift off their rows, the top one by twice the difference.
constexpr float kSlotGap = 8; // the grid's own spacing
constexpr float kArrow = 64;

// Uses two animators: the one on the node drives the faces and the shade, the one on the button's
// face drives the star price and the sparkle. Both are asked for kIsLocked, so it must be set on
// each for the shade and the price to appear together.
void BuildItem(Node& node) {
    const Element holder = Element(node).Size(kItem.x, kItem.y);
    auto& item = node.Add<Garage_UI_Equipment_But>();
    const ButtonElement button = BareButton(holder, kItem);
    item.But = button;
    item.StateAnimator = node.GetOrAdd<Animator>();
    item.LockAnimator = button.Face.node().GetOrAdd<Animator>();
    // The faces go in first so that the picture covers them. The shade follows the picture in
    // order to dim it, and precedes the lock row so that the star price stays bright.
    AddItemFaces(button.Face, node);
    item.Ico = Icon(button.Face, "gun/1", 88).At(0, 6);
    AddLockedShade(button.Face, node);
    const Element lock =
        Row(button.Face, 2).At(anchor::kBottom, 0, 6).ShownBy(button.Face, garage_anim::kIsLocked, Entrance::Cut);
    item.LockStateByStarsGO = lock;
    Icon(lock, "item/star", 24);
    item.TxtNeedCountStarsToUnlock = Value(lock, "0", text::White(20));
    Sparkle(button.Face, 30).At(anchor::kTopRight, -10, -10).ShownBy(button.Face, garage_anim::kIsNew, Entrance::Slam);
    item.Marker_Equiped =
        Icon(button.Face, "glyph/check-circle", 28, text::Colored(24, color::kLime)).At(anchor::kTopLeft, 6, -6);
    item.Marker_New = Badge(button.Face, "!").Hidden();
    // Belongs to the holder, not to the button's face, and spreads 6 beyond it as a rim. The NEW
    // tag is its child, so switching this one object shows or hides both.
    item.Marker_New_HighLightGO = Box(holder, box::Glow(Role::Selected, 20)).Fill(-6).Named("new").Hidden();
    // As the last thing built on the holder, the glow would cover the button. Making it the first
    // child puts it behind.
    item.Marker_New_HighLightGO->SetAsFirstSibling();
    Tag(*item.Marker_New_HighLightGO, "NEW", Role::Go, 16).Astride(anchor::kTopLeft).Moving(Idle::Pulse);
}

// Fills the line with kPerLine buttons however many items the kind has, so Buts has the same
// length in each line built here.
void BuildLine(Node& node) {
    auto& line = node.Add<Garage_UI_Equipment_LineButs>();
    const Element row = Row(Element(node).Size(kListSize.x - 40, kItem.y), 10);
    for (int i = 0; i < Garage_UI_Equipment_Category::kPerLine; ++i)
        line.Buts.push_back(row.node().AddChild("item", BuildItem).Get<Garage_UI_Equipment_But>());
    AddLineConnectors(node, line.Connector_Line, line.Connector_End);
}

// Gives the label back through `text` and returns the holder around it. BuildInfo uses just the
// label.
Element AddPriceAmount(Node& row, Sprite icon, Ref<Label>& text) {
    const Element holder = Row(row, 2);
    text = Amount(holder, std::move(icon), "0", text::Dark(22)).Value;
    return holder;
}

// Called once for each category, so every kind has an info panel of its own inside its column.
Garage_UI_Equipment_Info& BuildInfo(Node& column) {
    const Element panel = Panel(column, {kInfoWidth, 232}).Named("info");
    auto& info = panel.Add<Garage_UI_Equipment_Info>();
    const Element body = Column(panel, 6).Fill({14, 12, 14, 12});
    info.Name_Text = Text(body, "", text::Dark(26)).Width(kInfoWidth - 30);
    info.Description_Text = Paragraph(body, "", kInfoWidth - 30, text::Dark(18));
    const Element prices = Row(body, 12).Named("prices");
    info.PricesObj = prices;
    AddPriceAmount(prices, "resource/alloy", info.Currency1_Alloy_Text);
    AddPriceAmount(prices, "resource/chems", info.Currency2_Chems_Text);
    AddPriceAmount(prices, "resource/energycell", info.Currency3_Energycell_Text);
    AddPriceAmount(prices, "resource/electronics", info.Currency4_Electronics_Text);
    AddPriceAmount(prices, "resource/ruby", info.Currency5_Ruby_Text);
    // The body is 410 - 28 = 382 wide. Two buttons of 150 with their gap take 308, and TEST beside
    // them would bring the row to 426, so the five cannot all stand here at once.
    const Element buttons = Row(body, 8).Named("buttons");
    info.Buy_But = TextButton(buttons, "BUY", Role::Go, {150, 64}).Sounding(sounds::kPurchase);
    info.BuyInActive_But = TextButton(buttons, "BUY", Role::Disabled, {150, 64}).Named("buy_locked");
    info.Equip_But = TextButton(buttons, "FIT", Role::Navigate, {150, 64}).Sounding(sounds::kEquip);
    info.UnEquip_But = TextButton(buttons, "REMOVE", Role::Close, {150, 64}).Sounding(sounds::kUnequip);
    info.But_Go_To_Test_Room = TextButton(buttons, "TEST", Role::Selected, {110, 64});
    info.Connector_Line = AddInfoConnector(panel);
    return info;
}

// Field is a pointer to a member, which lets one loop in BuildEquipment store each category in its
// own field of Garage_UI_Equipment.
struct KindInfo {
    Kind Type;
    const char* Key;
    Ref<Garage_UI_Equipment_Category> Garage_UI_Equipment::* Field;
};

// The gadgets lead, as in the library: the first gadget's info then opens well inside the view, even when the list
// is held still.
constexpr KindInfo kKinds[] = {
    {Kind::Gadgets, "GADGETS", &Garage_UI_Equipment::EquipmentsGadgets},
    {Kind::Rams, "RAMS", &Garage_UI_Equipment::EquipmentsRams},
    {Kind::Turrets, "TURRETS", &Garage_UI_Equipment::EquipmentsTurrets},
    {Kind::Drones, "DRONES", &Garage_UI_Equipment::EquipmentsDrones},
    {Kind::Bombs, "BOMBS", &Garage_UI_Equipment::EquipmentsBombs},
};

// Stacks the header, one line of items and the info in a column with gaps of 8. The info thus
// starts right under the first line, and the connector stems bridge the gap.
Garage_UI_Equipment_Category& BuildCategory(Node& column, const KindInfo& kind) {
    const Element group = Column(column, 8).Named(kind.Key);
    auto& category = group.Add<Garage_UI_Equipment_Category>();
    const ButtonElement header = BareButton(group, {kListSize.x - 40, 40}).Named(std::string("fold_") + kind.Key);
    category.Header = header;
    Text(header.Face, kind.Key, text::Gold(28)).Width(kListSize.x - 130);
    const TextStyle roll = text::Colored(26, color::kIce);
    // Both roll signs stand on the same spot, and Roll_Plus starts hidden, which matches a
    // category that is built with its line in view.
    category.Roll_Minus = Icon(header.Face, "glyph/arrow-up-bold", 30, roll).At(anchor::kRight, -14, 0);
    category.Roll_Plus = Icon(header.Face, "glyph/arrow-down-bold", 30, roll).At(anchor::kRight, -14, 0).Hidden();
    category.Lines.push_back(group.node().AddChild("line", BuildLine).Get<Garage_UI_Equipment_LineButs>());
    category.InfoPanel = BuildInfo(group);
    return category;
}

// Rows of the slot board, from its top: turrets, rams and the bomb; drones; gadgets.
constexpr std::pair<Kind, int> kSlotRows[] = {
    {Kind::Turrets, 0}, {Kind::Rams, 0}, {Kind::Bombs, 0}, {Kind::Drones, 1}, {Kind::Gadgets, 2}};
// Indexed by the kind's number in BuildArrowToSlots, so the entries must keep the order of the
// enum's values, gadgets at 1. That is not the order of kSlotRows, which goes by the rows of the
// board.
constexpr std::string_view kArrowParameter[] = {"",
                                                garage_anim::kIsGadgets,
                                                garage_anim::kIsRams,
                                                garage_anim::kIsTurrets,
                                                garage_anim::kIsDrones,
                                                garage_anim::kIsBombs};

// An arrow beside the slot board, at the row of the kind that has no slot open.
void BuildArrowToSlots(Node& screen, Garage_UI_Equipment& equipment) {
    const Element arrows = Group(screen, "arrow_to_slots").Fill();
    equipment.arrowToSlotsAnimator = arrows.node().GetOrAdd<Animator>();
    for (const auto& [kind, row] : kSlotRows) {
        // Finds the middle of a row by climbing from the board's lower edge. Row 2, the gadgets,
        // gives -84 - 420 + 16 + 46 = -442. Each row up adds 100, so the drones lie at -342 and
        // the top row at -242.
        const float centre = kSlotBoardTop - kSlotBoardHeight + kSlotGridMargin + kSlot.y / 2 +
                             static_cast<float>(2 - row) * (kSlot.y + kSlotGap);
        // The arrow is anchored by its top, so half its size is added to bring its middle to the
        // row: -410 for the gadgets. Turrets, rams and bombs share row 0, so their arrows
        // coincide. kIsOff hides an arrow even while the flag of its kind is set.
        Icon(arrows, "shape/arrow-right", kArrow)
            .At(anchor::kTopRight, -kMargin - kSlotBoardWidth - 6, centre + kArrow / 2)
            .Moving(Idle::Wiggle)
            .ShownBy(arrows, kArrowParameter[static_cast<int>(kind)], Entrance::Pop)
            .HiddenBy(arrows, garage_anim::kIsOff);
    }
}

void BuildNoSlots(Node& screen, Garage_UI_Equipment& equipment) {
    const Element window = Plate(screen, {420, 120}).At(0, 60).Named("no_slots").Animated(Entrance::Pop);
    Text(window, "NO FREE SLOT", text::Gold(34)).Width(390).At(0, 20);
    Text(window, "Upgrade the car to open one", text::White(20)).Width(390).At(0, -26);
    // Get fetches the animator without adding one, so this relies on Animated having been called
    // on the window above.
    equipment.NoSlots_Window = window.Get<Animator>();
    // Given the screen and not the window, so the arrows stay beside the board and take no part in
    // the window's pop.
    BuildArrowToSlots(screen, equipment);
}

// `kind` is the small sign of what the slot holds.
Garage_UI_Slots_Slot& AddSlot(Node& grid, const char* kind, const char* icon) {
    const Element holder = Spot(grid, "slot", kSlot.x, kSlot.y);
    auto& slot = holder.Add<Garage_UI_Slots_Slot>();
    const ButtonElement button = BareButton(holder, kSlot);
    slot.But = button;
    slot.StateAnimator = holder.node().GetOrAdd<Animator>();
    // The holder's flags decide which layer is seen: the lock and its tier until kIsUnlocked, then
    // the plus until kIsFilled, then the filled face with the item's picture. The swap face is
    // built after the filled one, so it covers that one while both flags are set.
    EmptyTile(button.Face, "glyph/lock", "", kSlot).HiddenBy(holder, garage_anim::kIsUnlocked);
    const Element tier = Row(button.Face, 3).At(anchor::kBottom, 0, 8).HiddenBy(holder, garage_anim::kIsUnlocked);
    Text(tier, "TIER", text::White(15)).Width(44);
    slot.TextUnlockSlotAtLevel = Value(tier, "", text::White(18));
    EmptyTile(button.Face, "shape/plus", "", kSlot, true)
        .ShownBy(holder, garage_anim::kIsUnlocked, Entrance::Cut)
        .HiddenBy(holder, garage_anim::kIsFilled);
    Box(button.Face, box::Button(Role::Navigate, 16)).Fill().ShownBy(holder, garage_anim::kIsFilled, Entrance::Cut);
    Box(button.Face, box::Button(Role::Selected, 16)).Fill().ShownBy(holder, garage_anim::kIsSwap, Entrance::Cut);
    // While an item is dragged, the slots that would take it glow.
    Box(holder, box::Glow(Role::Go, 20))
        .Fill(-6)
        .ShownBy(holder, garage_anim::kIsDrag)
        .ShownBy(holder, garage_anim::kIsAcceptable);
    slot.EquipedIco = Icon(button.Face, icon, 66).At(0, 4).ShownBy(holder, garage_anim::kIsFilled, Entrance::Pop);
    Icon(button.Face, kind, 26).At(anchor::kTopLeft, 4, -4).Tinted(Color::Hex(0xFFFFFF, 0.8f));
    return slot;
}

} // namespace

namespace {

// Shared by the stems and the end bar, so that they look like parts of one line.
constexpr Color kStem = color::kIce.WithAlpha(0.55f);

} // namespace
// The first two faces read kIsStars in opposite ways, so one of them shows at a time, and the
// active face covers either. `face` holds the boxes, but `item` must be the node whose animator
// gets the flags.
void AddItemFaces(const Element& face, Node& item) {
    Box(face, box::Button(Role::Idle, 16)).Fill().HiddenBy(item, garage_anim::kIsStars);
    Box(face, box::Button(Role::Navigate, 16)).Fill().ShownBy(item, garage_anim::kIsStars, Entrance::Cut);
    Box(face, box::Button(Role::Selected, 16)).Fill().ShownBy(item, garage_anim::kIsActive, Entrance::Cut);
}

// Dims only what was added to `face` before it, so call it after the picture and before anything
// that must stay bright.
void AddLockedShade(const Element& face, Node& item) {
    Box(face, box::Flat(Color::Hex(0x10142A, 0.45f), 16)).Fill().ShownBy(item, garage_anim::kIsLocked, Entrance::Fade);
}

// Gives a line two possible endings, a stem like the info's own and a flat bar 456 - 120 = 336
// wide. Both come back through the references, which BuildLine binds to the line's fields.
void AddLineConnectors(Node& line, Ref<Node>& toNext, Ref<Node>& end) {
    toNext = AddInfoConnector(line);
    end = Box(line, box::Flat(kStem, 3)).Size(kListSize.x - 120, 5).At(anchor::kBottom, 0, -6).Named("connector_end");
}

// Held 7 below the lower edge, the stem of 12 runs from 5 inside its owner to 7 outside, and so
// nearly spans the gap of 8 in a category's column.
Ref<Node> AddInfoConnector(Node& info) {
    return Box(info, box::Flat(kStem, 3)).Size(6, 12).At(anchor::kBottom, 0, -7).Named("connector").node();
}

// Builds the list, its scroller and the warnings about full slots. The board itself comes from
// BuildSlots with a root and animator of its own, so showing the one does not show the other.
Garage_UI_Equipment& BuildEquipment(Node& screen) {
    const Element root = Group(screen, "equipment").Fill();
    auto& equipment = root.Add<Garage_UI_Equipment>();
    equipment.ShowAnimator = root.node().GetOrAdd<Animator>();
    equipment.Delayer = root.Add<DelayerEquipmantPress>();
    const Element panel = Plate(root, kListSize).At(anchor::kTopLeft, kMargin, -84).Named("equipment_list");
    panel.ShownBy(root, garage_anim::kIsOn, Entrance::FromLeft);
    const Element head = Row(panel, 6).At(anchor::kTopRight, -16, -8);
    Text(head, "TIER", text::Colored(18, color::kIce)).Width(60);
    equipment.txtCurrentCarTier = Value(head, "0", text::Colored(18, color::kIce));
    // The list starts under the tier line, so that nothing scrolls beneath it.
    const ScrollElement list = ScrollColumn(panel, {kListSize.x - 8, kListSize.y - 48}, 10).At(0, -12);
    auto& scroller = list.node().Add<Garage_ScrollController>();
    scroller.scroll = list;
    scroller.grid_equipment = list.Content;
    for (const KindInfo& kind : kKinds) {
        Garage_UI_Equipment_Category& category = BuildCategory(list.Content, kind);
        // The member pointer from the table picks the field to fill. The same pass pairs the
        // category's widget with its kind, so the scroller's entries follow the order of kKinds.
        equipment.*kind.Field = category;
        scroller.GatgetsPosInScroll.push_back({kind.Type, category.node().Get<Widget>()});
    }
    equipment.ScrollController = scroller;
    BuildNoSlots(root, equipment);
    return equipment;
}

Garage_UI_Slots& BuildSlots(Node& screen) {
    const Element root = Group(screen, "slots").Fill();
    auto& slots = root.Add<Garage_UI_Slots>();
    slots.ShowAnimator = root.node().GetOrAdd<Animator>();
    const Element plate = Plate(root, {kSlotBoardWidth, kSlotBoardHeight})
                              .At(anchor::kTopRight, -kMargin, kSlotBoardTop)
                              .Named("slot_board");
    plate.ShownBy(root, garage_anim::kIsOn, Entrance::FromRight);
    Text(plate, "EQUIPMENT", text::White(24)).Width(250).At(anchor::kTop, 0, -14);
    // Cells fill three to a row, so the order of the calls below places the slots: nine in all,
    // making three full rows. kSlotRows describes the same rows for the arrows, so a change of
    // order here has to be repeated there.
    const Element grid = Grid(plate, 3, kSlot).At(anchor::kBottom, 0, kSlotGridMargin);
    slots.Turrets.push_back(AddSlot(grid, "gun/1", "gun/1"));
    slots.Rams.push_back(AddSlot(grid, "ram/1", "ram/1"));
    slots.Bombs.push_back(AddSlot(grid, "bomb/1", "bomb/1"));
    for (int i = 0; i < 3; ++i)
        slots.Drones.push_back(AddSlot(grid, "drone/1", "drone/1"));
    for (int i = 0; i < 3; ++i)
        slots.Gadgets.push_back(AddSlot(grid, "gadget/1", "gadget/1"));
    return slots;
}

} // namespace gm::garage_panels
