// The garage's canvas: the category tabs, the turning area, and the panel of the mini-games, which have no game of
// their own yet.

#include "content/kit/ui/kit.h"
#include "content/panels/garage/garage_panels.h"
#include "content/panels/map/map_panels.h"
#include "content/panels/shop/shop_panels.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picture.h"
#include "engine/ui/pointer.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/equipment/drag_and_drop_button.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/equipment/garage_ui_slots.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_minigames.h"
#include "gameplay/garage/garage_rotate_obj_with_touch.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_boxes.h"
#include "gameplay/garage/panels/garage_ui_cars.h"
#include "gameplay/garage/panels/garage_ui_library.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/garage/panels/garage_ui_stats.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/tutorial/tutorial_garage.h"
#include "gameplay/tutorial/tutorial_step_records.h"

namespace gm::garage_panels {
namespace {

using namespace ui;
using Types = CategrEnum::Types;

constexpr Vec2 kTabSize{80, 92}; // seven of them leave room for the price row at the bottom right
constexpr Vec2 kUnlockOffset{-150, 116};

struct TabInfo {
    const char* Key;
    const char* Icon;
    Types Type;
};

constexpr TabInfo kTabs[] = {
    {"CARS", "car/megalodon", Types::cars},     {"TUNING", "menu/wrench", Types::upgrades},
    {"EQUIP", "gun/1", Types::slots},           {"GIFTS", "box/silver", Types::giftboxes},
    {"LIBRARY", "menu/trophy", Types::library}, {"MINI-GAMES", "reward/ticket", Types::minigames},
};

// The marker each tab carries, if any.
Ref<Node> Garage_UI_MarkersController::* TabMarker(Types type) {
    switch (type) {
    case Types::cars: return &Garage_UI_MarkersController::GO_MarkerCars;
    case Types::upgrades: return &Garage_UI_MarkersController::GO_MarkerCarUpgrade;
    case Types::slots: return &Garage_UI_MarkersController::GO_MarkerEquipment;
    case Types::giftboxes: return &Garage_UI_MarkersController::GO_MarkerGiftBoxes;
    case Types::library: return &Garage_UI_MarkersController::GO_MarkerLibrary;
    case Types::minigames: return &Garage_UI_MarkersController::GO_MarkerMinigames;
    default: return nullptr;
    }
}

Garage_UI_Categories_Button& AddTab(Node& row, const TabInfo& info) {
    const ButtonElement tab = Tab(row, info.Key, info.Icon, kTabSize);
    auto& button = tab.node().Add<Garage_UI_Categories_Button>();
    button.Type = info.Type;
    button.ShowAnimator = tab.Get<Animator>();
    button.Unselected_Btn = tab;
    return button;
}

// The way back to the planet.
void AddMapTab(Node& row, Garage_UI_Categories& owner) {
    Tab(row, "MAP", "menu/planet", kTabSize).Calling(owner, [] {
        Game::LoadScene(Game::Scenes::Map, Game::GameState::Map, true);
    });
}

Garage_UI_Categories& BuildCategories(Node& screen, Garage_UI_MarkersController& markers) {
    const Element row = Row(screen).At(anchor::kBottomLeft, kMargin, kMargin).Named("categories");
    auto& categories = row.Add<Garage_UI_Categories>();
    // The row stands until an unboxing puts it away, and comes back after.
    categories.ShowAnimator = row.node().GetOrAdd<Animator>();
    categories.ShowAnimator->SetBool(garage_anim::kIsOn,
                                     true); // in sight from the start; the reward presenter puts it away
    row.ShownBy(row, garage_anim::kIsOn, Entrance::FromBottom);
    for (const TabInfo& info : kTabs) {
        Garage_UI_Categories_Button& button = AddTab(row, info);
        categories.Buts.push_back(button);
        if (Ref<Node> Garage_UI_MarkersController::* marker = TabMarker(info.Type))
            markers.*marker = Badge(button.node(), "!").Hidden();
    }
    AddMapTab(row, categories);
    return categories;
}

// A press here starts a drag of the turntable; the buttons above it take their own presses.
void AddTurningArea(Node& screen, GarageRotateObjWithTouch& rotate) {
    for (const Types type : {Types::cars, Types::upgrades, Types::slots}) {
        const Element sector = Group(screen, "turning_area").Fill({0, 120, 0, 70});
        sector.node().SetAsFirstSibling();
        sector.Add<PointerEvents>().Down.Add(&rotate, &GarageRotateObjWithTouch::TurnOn);
        rotate.Sectors.push_back({type, sector});
    }
}

Ref<Garage_UI_Minigames> BuildMinigames(Node& screen) {
    const Element plate =
        Plate(screen, {420, 150}).At(anchor::kTopRight, -kMargin, -84).Named("minigames").Animated(Entrance::FromRight);
    Text(plate, "MINI-GAMES", text::Gold(40)).Width(380).At(0, 26);
    Text(plate, "COMING SOON", text::White(24)).Width(380).At(0, -30);
    auto& panel = plate.Add<Garage_UI_Minigames>();
    panel.ShowAnimator = plate.Get<Animator>();
    return panel;
}

// The cards tutorial's hint: a tap anywhere moves it on to the cards button, whose press puts it away.
void AddCardsTutorial(Node& root, Node& screen, Garage_UI_Upgrade& upgrade, Garage_Controller& garage) {
    auto& tutorial = root.AddChild("cards_tutorial").Add<Tutorial_Garage_Cards>();
    tutorial.States = CardsTutorialSteps();
    const ButtonElement next = BareButton(screen, {100, 100}).Fill().Named("cards_tutorial_next");
    next.node().SetActive(false);
    TutorialState& first = tutorial.States.front();
    first.ButToNext = next;
    first.ListON.push_back(next.node());
    TutorialState& last = tutorial.States.back();
    last.ListOFF.push_back(next.node());
    last.ButToNext = upgrade.BtnUpgradeByCards;
    garage.tutorialGarageCards = tutorial;
}

// The shop's unlock panel for the box at the head of the queue, on a canvas of its own; the gifts show it.
void AddGiftBoxUnlock(Node& root, Garage_UI_Boxes& boxes, Garage_UI_MarkersController& markers) {
    Node& host = root.AddChild("gift_unlock");
    Node& panel = Templates::Load(kGiftBoxUnlockTemplate).Instantiate(host);
    // Above the category tabs and left of the gifts' plate, under the box on its stand.
    if (const Ref<Node> plate = panel.FindChild("plate"))
        Element(*plate).At(anchor::kBottom, kUnlockOffset.x, kUnlockOffset.y);
    boxes.UnlockPanel = host.GetInChildren<GiftBoxUnlockPanel>(Include::Inactive);
    if (!boxes.UnlockPanel)
        return;
    boxes.UnlockPanel->node().SetActive(false);
    markers.GO_MarkerGiftBoxes_BtnUnlockByKey = Badge(boxes.UnlockPanel->btnUnlockByKey->node(), "!").Hidden();
    markers.GO_MarkerGiftBoxes_BtnOpen = Badge(boxes.UnlockPanel->btnOpen->node(), "!").Hidden();
}

// The icon that would ride under the pointer; it stays hidden, as nothing in the garage drags yet.
Ref<DragAndDrop> AddDragAndDrop(Node& canvasNode, const Element& screen) {
    auto& drag = canvasNode.Add<DragAndDrop>();
    drag.MainCanvas = canvasNode.Get<Canvas>();
    drag.Image = Icon(screen, "gun/1", 96).Named("dragged_item").Hidden().Get<Picture>();
    return drag;
}

} // namespace

Ref<Garage_UI> BuildInterface(Node& root, Garage_Controller& garage) {
    Node& canvasNode = root.AddChild("interface");
    const Element screen = Screen(canvasNode);
    garage.CanvasGarage = canvasNode.Get<Canvas>();
    auto& ui = canvasNode.Add<Garage_UI>();
    auto& markers = canvasNode.Add<Garage_UI_MarkersController>();
    ui.MarkersController = markers;
    ui.RotateCarSystem = root.Get<GarageRotateObjWithTouch>();
    AddTurningArea(screen, *ui.RotateCarSystem);
    ui.UpgradeTiers = BuildUpgrade(screen);
    ui.Stats = BuildStats(screen, *ui.UpgradeTiers);
    ui.Cars = BuildCars(screen);
    ui.Equipment = BuildEquipment(screen);
    ui.Slots = BuildSlots(screen);
    garage.DragAndDropSystem = AddDragAndDrop(canvasNode, screen);
    ui.Categories = BuildCategories(screen, markers);

    ui.Boxes = BuildGifts(screen);
    ui.Library = BuildLibrary(screen);
    ui.Minigames = BuildMinigames(screen);
    markers.GO_MarkerCarSelect = Badge(ui.Cars->btnTuning->node(), "!").Hidden();
    map_panels::BuildTopPane(Screen(root.AddChild("top"), order::kTopPane));
    AddCardsTutorial(root, screen, *ui.UpgradeTiers, garage);
    AddGiftBoxUnlock(root, *ui.Boxes, markers);
    garage.tutorialGarage = AddGarageTutorial(root, screen, ui);
    return ui;
}

} // namespace gm::garage_panels
