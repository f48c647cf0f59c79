// The library: every item and enemy, three a line, with the chosen one's words and the way to the test room.

#include "content/kit/ui/kit.h"
#include "content/panels/garage/garage_panels.h"
#include "engine/animation/animator.h"
#include "gameplay/garage/equipment/garage_scroll_controller.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/panels/garage_ui_library.h"

namespace gm::garage_panels {
namespace {

using namespace ui;

constexpr Vec2 kListSize{456, 520};
// Three tiles with two gaps of 10 take 392 of a line's 416, which is the list's 456 less 40.
constexpr Vec2 kItem{124, 116};
constexpr float kInfoWidth = 410;
// In the order of the library's kinds, which count from 1. BuildLibrary reads entry `kind - 1`, so
// there must be one for each kind up to Garage_UI_Library::kKinds.
constexpr const char* kKinds[] = {"GADGETS", "RAMS", "TURRETS", "DRONES", "BOMBS", "ALIENS"};

void BuildItem(Node& node) {
    const Element holder = Element(node).Size(kItem.x, kItem.y);
    auto& item = node.Add<Garage_UI_Library_Equipment_But>();
    const ButtonElement button = BareButton(holder, kItem);
    item.But = button;
    item.StateAnimator = node.GetOrAdd<Animator>();
    for (const char* look : {"equipment_UNLOCKED", "equipment_NOSTARS", "equipment_UNLOCKED_ACTIVE"})
        AddJumpState(*item.StateAnimator, look);
    // The order sets what covers what: the faces lie at the back, the icon over them and the shade
    // over both.
    AddItemFaces(button.Face, node);
    item.Ico = Icon(button.Face, "gun/1", 90).At(0, 2);
    AddLockedShade(button.Face, node);
}

// Tiles go into Buts from left to right. AddLineConnectors fills the line's two connector fields
// through its reference arguments.
void BuildLine(Node& node) {
    auto& line = node.Add<Garage_UI_Library_Equipment_LineButs>();
    const Element row = Row(Element(node).Size(kListSize.x - 40, kItem.y), 10);
    for (int i = 0; i < 3; ++i)
        line.Buts.push_back(row.node().AddChild("item", BuildItem).Get<Garage_UI_Library_Equipment_But>());
    AddLineConnectors(node, line.Connector_Line, line.Connector_End);
}

Garage_UI_Library_Equipment_Category& BuildCategory(Node& column, const char* key) {
    const Element group = Column(column, 8).Named(key);
    auto& category = group.Add<Garage_UI_Library_Equipment_Category>();
    // The prefix keeps the button's name apart from its group's: the group is GADGETS and the
    // button fold_GADGETS, so a search by name can tell them apart.
    const ButtonElement header = BareButton(group, {kListSize.x - 40, 40}).Named(std::string("fold_") + key);
    category.Header = header;
    Text(header.Face, key, text::Gold(28)).Width(kListSize.x - 130);
    const TextStyle roll = text::Colored(26, color::kIce);
    // Both arrows sit on the same spot and the down one starts hidden, so only one is seen at
    // first.
    category.roll_Minus = Icon(header.Face, "glyph/arrow-up-bold", 30, roll).At(anchor::kRight, -14, 0);
    category.roll_Plus = Icon(header.Face, "glyph/arrow-down-bold", 30, roll).At(anchor::kRight, -14, 0).Hidden();
    category.lines.push_back(group.node().AddChild("line", BuildLine).Get<Garage_UI_Library_Equipment_LineButs>());
    const Element panel = Panel(group, {kInfoWidth, 190}).Named("info");
    auto& info = panel.Add<Garage_UI_Library_InfoPanel>();
    const Element body = Column(panel, 6).Fill({14, 12, 14, 12});
    // The text is 380 wide, just inside the 382 that the insets of 14 leave of the panel's 410.
    info.txtCaption = Text(body, "", text::Dark(26)).Width(kInfoWidth - 30);
    info.txtDescription = Paragraph(body, "", kInfoWidth - 30, text::Dark(18));
    info.btnGoToTestRoom = TextButton(body, "TEST", Role::Selected, {150, 64});
    info.connectorLine = AddInfoConnector(panel);
    category.infoPanel = info;
    return category;
}

} // namespace

// The list slides in by the kIsOn bool of the animator on `root`, kept as ShowAnimator. The
// scroller is given the same content column that the categories are added to.
Garage_UI_Library& BuildLibrary(Node& screen) {
    const Element root = Group(screen, "library").Fill();
    auto& library = root.Add<Garage_UI_Library>();
    library.ShowAnimator = root.node().GetOrAdd<Animator>();
    const Element panel = Plate(root, kListSize).At(anchor::kTopRight, -kMargin, -84).Named("library_list");
    panel.ShownBy(root, garage_anim::kIsOn, Entrance::FromRight);
    const ScrollElement list = ScrollColumn(panel, {kListSize.x - 8, kListSize.y - 16}, 10).At(0, 0);
    auto& scroller = list.node().Add<Garage_ScrollController>();
    scroller.scroll = list;
    scroller.grid_equipment = list.Content;
    library.scrollController = scroller;
    // Kinds start at 1 and the last is included, while the array starts at 0: kind 1 takes
    // GADGETS, kind 2 RAMS.
    for (int kind = 1; kind <= Garage_UI_Library::kKinds; ++kind)
        library.Category(kind) = BuildCategory(list.Content, kKinds[kind - 1]);
    return library;
}

} // namespace gm::garage_panels
