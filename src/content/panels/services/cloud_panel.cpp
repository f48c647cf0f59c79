// The cloud panel: the device's progress beside the cloud's copy, with a confirmation before a restore.

#include "content/kit/ui/kit.h"
#include "content/panels/services/service_panels.h"
#include "engine/scene/template.h"
#include "gameplay/services/map_ui_settings_save_in_cloud.h"

namespace gm {
namespace {

using namespace ui;
using Column_ = Map_UI_Settings_SaveInCloud::Prog;

// Two columns, the 44 icon and two gaps of 24 make 692, which fits the 720 wide window. In height,
// seven counts of 36 and seven gaps of 4 take 280 of the 332, leaving 52 for the title tag and the
// padding.
constexpr Vec2 kColumnSize{300, 332};

// The row fills the column and the spacer takes what the icon and the number leave, so numbers of
// different lengths end at the same right edge.
Ref<Label> AddCount(Node& column, Sprite icon) {
    const Element row = Row(column, 10).FillWidth(18, 18).Height(36);
    Icon(row, icon, 34);
    Spacer(row);
    return Value(row, "x0", text::Dark(24));
}

// Both sides of the comparison come from here, so their counts stand in the same order and can be
// read across. The struct is returned by value and holds references to the labels; another count
// needs a field in it as well as a line here.
Column_ AddColumn(Node& parent, const char* titleKey, Role role) {
    const Element panel = Panel(parent, kColumnSize);
    const Element column = Column(panel, 4, anchor::kTop, {10, 14, 10, 10}).Fill();
    Tag(column, titleKey, role, 20).Width(240);
    Column_ counts;
    counts.txtCountStar = AddCount(column, "item/star");
    counts.txtCountRuby = AddCount(column, "resource/ruby");
    counts.txtCountAlloy = AddCount(column, "resource/alloy");
    counts.txtCountChems = AddCount(column, "resource/chems");
    counts.txtCountElectrons = AddCount(column, "resource/electronics");
    counts.txtCountBattery = AddCount(column, "resource/energycell");
    counts.txtCountCars = AddCount(column, "car/gator");
    return counts;
}

// The dialog gets a child node of its own, apart from the confirmation's, and each hands the panel
// its own animator.
void AddComparison(Node& root, Map_UI_Settings_SaveInCloud& panel) {
    const DialogElement pane = Dialog(root.AddChild("pane"), "CLOUD SAVE", {.Size = {720, 600}});
    panel.animPane = pane.Animator;
    panel.btnClose = pane.Close;
    // Hidden at first, with the columns and the date inside it. The two buttons below are added to
    // the dialog, not to this block, so hiding it does not hide them.
    const Element compared = Column(pane.Body, 10).Named("compared").Hidden();
    panel.objProgressCloudAndDeviceTheDifferent = compared;
    const Element columns = Row(compared, 24);
    panel.progressDevice = AddColumn(columns, "THIS DEVICE", Role::Navigate);
    Icon(columns, "glyph/swap-horizontal", 44, text::Dark(0));
    panel.progressCloud = AddColumn(columns, "CLOUD", Role::Special);
    const Element saved = Row(compared, 8);
    Icon(saved, "glyph/cloud-check", 28, text::Dark(0));
    Text(saved, "Cloud copy saved on", text::Dark(20)).Width(300);
    panel.txtDate = Value(saved, "", text::Dark(22));
    panel.btnRecoverSave = pane.AddButton("RESTORE", Role::Selected, "glyph/cloud-download");
    panel.btnContinue = pane.AddButton("KEEP THIS DEVICE", Role::Go, "glyph/cloud-upload");
}

void AddConfirmation(Node& root, Map_UI_Settings_SaveInCloud& panel) {
    Node& node = root.AddChild("confirm");
    const DialogElement confirm =
        Dialog(node, "RESTORE?", {.Size = {560, 360}, .Header = Role::Close, .Closable = false});
    panel.objPaneConfirm = node;
    panel.animPaneConfirm = confirm.Animator;
    confirm.AddMessage("The progress on this device will be replaced by the cloud copy. The game starts again.");
    panel.btnNo = confirm.AddButton("NO", Role::Navigate);
    panel.btnYes = confirm.AddButton("YES", Role::Close);
    // Switched off only once it is fully built; the panel reaches it again through objPaneConfirm.
    node.SetActive(false);
}

void AddLoader(Node& root, Map_UI_Settings_SaveInCloud& panel) {
    Node& node = root.AddChild("loader");
    const Element screen = Screen(node, order::kDialog);
    const Element plate = Row(Plate(screen, {320, 90}), 14);
    Icon(plate, "glyph/autorenew", 44).Moving(Idle::Spin, 1.5f);
    Text(plate, "LOADING", text::White(28)).Width(200);
    panel.objLoader = node;
    node.SetActive(false);
}

// The component comes first because the three helpers write their references into it.
void BuildCloudPanel(Node& root) {
    auto& panel = root.Add<Map_UI_Settings_SaveInCloud>();
    AddComparison(root, panel);
    AddConfirmation(root, panel);
    AddLoader(root, panel);
}

} // namespace

// Hands over the builder under the panel's path; no panel is built by this call itself.
void RegisterCloudPanel() {
    Templates::Register(Map_UI_Settings_SaveInCloud::kTemplatePath, BuildCloudPanel);
}

} // namespace gm
