// The pop-up that tells what an offer holds: a page for packs of resources and cards, for a premium car, for the
// equipment pack and for VIP.

#include "content/kit/ui/kit.h"
#include "content/panels/shop/shop_parts.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/offer_info_panels.h"

namespace gm::shop_panels {

using namespace ui;

namespace {

// Content inside a page has to fit this width: four 110-wide chips with three gaps of 12 take 476,
// and the car row takes 120 + 14 + 220 + 14 + 110 = 478.
constexpr float kPageWidth = 520;

// Page must have a txtCaptionNameOffer field. The component sits on the page's own column, so
// whatever callers add to panel.node() stacks below the caption.
template <class Page>
Page& AddPage(Node& body, const char* name) {
    const Element page = Column(body, 12).Named(name).Width(kPageWidth);
    auto& panel = page.Add<Page>();
    panel.txtCaptionNameOffer = Value(page, "", text::Dark(30)).Width(kPageWidth);
    return panel;
}

// Size of one reward chip, shared by the resources grid and the car page's card.
constexpr Vec2 kLine{110, 100};

void AddResourcesPage(Node& body, Map_PremiumShop_InfoPopUp_Manager& manager) {
    auto& panel = AddPage<PremiumShop_Info_Panel_Resources>(body, "resources");
    // The same size goes to the grid's cells and to the chips, so each chip fills its cell.
    // AddRewardChips also stores the chips in panel.rewards.
    AddRewardChips(Grid(panel.node(), 4, kLine, {12, 12}), panel.rewards, kLine);
    manager.pnlInfo_AbstractSpecOffer_Resources = panel;
}

void AddPremiumCarPage(Node& body, Map_PremiumShop_InfoPopUp_Manager& manager) {
    auto& panel = AddPage<PremiumShop_Info_Panel_PremiumCar>(body, "premium car");
    const Element row = Row(panel.node(), 14);
    panel.imgCar = Icon(row, "car/megalodon", 120).Get<Picture>();
    panel.txtCarName = Value(row, "", text::Dark(28)).Width(220);
    panel.rewardCard = CardChip(row, kLine);
    manager.pnlInfo_PremiumCarPack = panel;
}

void AddEquipmentPage(Node& body, Map_PremiumShop_InfoPopUp_Manager& manager) {
    auto& panel = AddPage<PremiumShop_Info_Panel_Equipmets>(body, "equipment");
    const Element contains = Paragraph(panel.node(), "", kPageWidth - 40, text::Dark(32), anchor::kLeft);
    panel.txtContains = contains.Get<Label>();
    // GetOrAdd reuses a LayoutSize the paragraph may already carry, rather than adding a second
    // one.
    panel.layoutElement_txtContains = contains.node().GetOrAdd<LayoutSize>();
    manager.pnlInfo_EquipmentsPack = panel;
}

void AddVipPage(Node& body, Map_PremiumShop_InfoPopUp_Manager& manager) {
    auto& panel = AddPage<PremiumShop_InfoPanel_VIP>(body, "vip");
    Icon(panel.node(), "menu/crown", 110).Moving(Idle::Bob);
    panel.txtDurationVIP = Paragraph(panel.node(), "", kPageWidth - 40, text::Dark(24));
    // These perks are fixed text; only the duration above is handed to the panel to fill.
    Paragraph(panel.node(), "NO ADS, FREE VIDEO REWARDS AND GIFT BOXES OPEN AT ONCE", kPageWidth - 40, text::Dark(20));
    manager.pnlInfo_SpecOffer_VIP = panel;
}

} // namespace

// The manager must exist before the pages are built, since each Add...Page call stores its panel
// in one of the manager's fields. All four share the dialog's body.
void AddOfferInfoPopUp(Node& root, Map_PremiumShop& shop) {
    Node& node = root.AddChild("offer info");
    const DialogElement dialog = Dialog(node, "WHAT IS INSIDE", {.Size = {640, 580}, .Header = Role::Special});
    auto& manager = node.Add<Map_PremiumShop_InfoPopUp_Manager>();
    manager.ShowAnimator = dialog.Animator;
    dialog.Close.Calling(manager, &Map_PremiumShop_InfoPopUp_Manager::Hide);
    AddResourcesPage(dialog.Body, manager);
    AddPremiumCarPage(dialog.Body, manager);
    AddEquipmentPage(dialog.Body, manager);
    AddVipPage(dialog.Body, manager);
    shop.infoPopupManager = manager;
}

} // namespace gm::shop_panels
