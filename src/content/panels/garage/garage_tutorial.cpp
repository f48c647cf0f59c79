// The garage's part of the tutorial: which of the garage's own buttons ends each step.

#include "content/panels/garage/garage_panels.h"
#include "engine/ui/controls/button.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_boxes.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/tutorial/tutorial_garage.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "gameplay/tutorial/tutorial_step_records.h"

namespace gm::garage_panels {
namespace {

using Types = CategrEnum::Types;

// Reads the tabs that BuildCategories pushed into Buts, so the categories must be built first. The
// first tab of the type wins, and a type without a tab gives null.
Ref<Button> TabOf(const Garage_UI& ui, Types type) {
    for (const Ref<Garage_UI_Categories_Button>& button : ui.Categories->Buts) {
        if (button->Type == type)
            return button->Unselected_Btn;
    }
    return nullptr;
}

// Serves the MAP tab, which is not among Buts and so can't be found by type. It depends on the
// node's name: with no such node the result is null.
Ref<Button> ButtonNamed(Node& root, std::string_view name) {
    const Ref<Node> found = root.FindDescendant(name);
    return found ? found->Get<Button>() : nullptr;
}

struct StepButtons {
    Ref<Button> tuning, upgrade, equipment, gifts, open, buy, equip, map;
};

// Steps may share a button, as the three that lead out of the garage share the map tab. A step not
// listed here gets null.
Ref<Button> ButtonFor(int step, const StepButtons& buttons) {
    using enum tutorial::Step;
    switch (step) {
    case kTuneYourCar:
    case kTuning: return buttons.tuning;
    case kImproveYourCar: return buttons.upgrade;
    case kOpenTheGifts: return buttons.gifts;
    case kOpenTheChest: return buttons.open;
    case kEquipment: return buttons.equipment;
    case kBuyGadget: return buttons.buy;
    case kFitGadget: return buttons.equip;
    case kBackToTheMap:
    case kLeaveWithTheGift:
    case kExitGarage: return buttons.map;
    default: return nullptr;
    }
}

} // namespace

// BuildInterface calls this last, since the categories, upgrade, equipment and boxes panels must
// already be filled in `ui` for their buttons to be read.
Tutorial_Garage& AddGarageTutorial(Node& root, Node& screen, const Garage_UI& ui) {
    auto& tutorial = root.AddChild("tutorial").Add<Tutorial_Garage>();
    tutorial.PanelToInsert_Transform = root;
    tutorial.States = GarageTutorialSteps();
    const Ref<Garage_UI_Equipment_Info> gadget = ui.Equipment->EquipmentsGadgets->InfoPanel;
    const StepButtons buttons{.tuning = TabOf(ui, Types::upgrades),
                              .upgrade = ui.UpgradeTiers->Upgrade_But,
                              .equipment = ui.UpgradeTiers->Equipment_But,
                              .gifts = TabOf(ui, Types::giftboxes),
                              .open = ui.Boxes->UnlockPanel ? ui.Boxes->UnlockPanel->btnOpen : nullptr,
                              .buy = gadget->Buy_But,
                              .equip = gadget->Equip_But,
                              .map = ButtonNamed(screen, "MAP")};
    // Each step is written, so a button already set by GarageTutorialSteps is replaced, by null
    // where ButtonFor has none.
    for (Tutorial_Garage::State& step : tutorial.States)
        step.ButToNext = ButtonFor(step.StateID, buttons);
    return tutorial;
}

} // namespace gm::garage_panels
