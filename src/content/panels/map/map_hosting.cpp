// The windows that open over the map (the shop and its presenter, the daily bonus, the cinema) and the map's tutorial,
// whose steps wait for the map's own buttons.

#include "content/panels/map/map_panels.h"
#include "content/panels/shop/shop_panels.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/picture.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/map_ui_weekly_mission.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/tutorial/map_cinema_marker.h"
#include "gameplay/tutorial/map_ui_cinema.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "gameplay/tutorial/tutorial_step_records.h"

namespace gm::map_panels {
namespace {

using Types = Map_CateroriesEnum::Types;

// Looks through the root's direct children in order and returns the first Rules found, or null.
// Deeper nodes are not searched.
template <class Rules>
Ref<Rules> HostedBelow(Node& root) {
    for (const Ref<Node>& child : root.Children()) {
        if (Ref<Rules> rules = child->Get<Rules>())
            return rules;
    }
    return nullptr;
}

// Null when there is no daily bonus or its list of days is empty; front() is reached only with at
// least one item.
Ref<Button> FirstDay(const Map_UI& ui) {
    if (!ui.DailyBonus || ui.DailyBonus->UI_ItemDailyBonuses.empty())
        return nullptr;
    return ui.DailyBonus->UI_ItemDailyBonuses.front()->Btn;
}

// Accepts a null window. The button is found by its node's name, "close", so renaming that node in
// a window leaves its cross without a listener.
Ref<Button> CrossOf(Component* window) {
    const Ref<Node> cross = window ? window->node().FindDescendant("close") : nullptr;
    return cross ? cross->Get<Button>() : nullptr;
}

// Which press ends each step that a press ends; the others end at a level's tap or the new-content pop-up.
void WireSteps(std::vector<Tutorial_Map::State>& steps, const Map_UI& ui) {
    // Three steps share this button. Categories and Brieffing are used without a check here, so
    // both must be set before the tutorial is added.
    const Ref<Button> garage = ui.Categories->ButtonOf(Types::garage);
    using enum tutorial::Step;
    for (Tutorial_Map::State& step : steps) {
        switch (step.StateID) {
        case kCheckGarage:
        case kCloseDailyBonus:
        case kGadgetAnnounced: step.ButToNext = garage; break;
        case kStartFirstStage: step.ButToNext = ui.Brieffing->PlayLevel_But; break;
        case kDailyBonus: step.ButToNext = ui.Categories->ButtonOf(Types::daily_bonus); break;
        case kTakeDailyBonus: step.ButToNext = FirstDay(ui); break;
        // A step not listed keeps the ButToNext it came with.
        default: break;
        }
    }
}

// On the map the shop opens over the softened planet, which its backdrop lets through, most in the middle.
void LetThePlanetShowThrough(Map_PremiumShop& shop) {
    constexpr float kMiddleAlpha = 0.55f, kEdgeAlpha = 0.97f;
    // The path relies on the shop's node names. If either changes, the error below is logged and
    // the backdrop keeps its colours.
    const Ref<Node> backdrop = shop.node().FindChild("window/backdrop");
    const Ref<Picture> picture = backdrop ? backdrop->Get<Picture>() : nullptr;
    if (!picture || !picture->Box) {
        Log::Error("the shop has no backdrop to let the planet through");
        return;
    }
    // Only the alpha changes, the hues stay: at 0.55 the Top colour lets 45% through, at 0.97 the
    // Bottom colour only 3%.
    picture->Box->Top = picture->Box->Top.WithAlpha(kMiddleAlpha);
    picture->Box->Bottom = picture->Box->Bottom.WithAlpha(kEdgeAlpha);
}

} // namespace

// Fills the window fields of Map_UI. It has to run before CloseWindowsByTheirCross and
// AddMapTutorial, which read those fields and silently skip a daily bonus that is still null.
void HostMapWindows(Node& root, Map_UI& ui) {
    ui.Cinema = Templates::Load("Panels/UI_Cinema").Instantiate(root).Get<Map_UI_Cinema>();
    ui.DailyBonus = Templates::Load(kDailyBonusTemplate).Instantiate(root).Get<UI_DailyBonus>();
    ui.WeeklyMission = BuildWeeklyMissions(root.AddChild("weekly_missions"));
    const ShopHost host = AddShopHost(root);
    ui.PremiumShop = host.PremiumShop;
    ui.vIP_VisualManager = host.VisualManager;
    ui.specOfferSmallController = host.SpecOfferBadge;
    if (ui.PremiumShop)
        LetThePlanetShowThrough(*ui.PremiumShop);
    // The map wakes the presenter as it starts, before any offer can pop up.
    if (const Ref<RewardUnboxingController> presenter = HostedBelow<RewardUnboxingController>(root)) {
        presenter->node().SetName("reward_unboxing");
        presenter->node().SetActive(false);
    }
}

// The daily bonus and the weekly missions close through Map_UI, the cinema hides itself. A window
// that is null or has no cross is passed over.
void CloseWindowsByTheirCross(Map_UI& ui) {
    if (const Ref<Button> cross = CrossOf(ui.DailyBonus.Get()))
        cross->OnClickWired.Add(&ui, &Map_UI::CloseCategory);
    if (const Ref<Button> cross = CrossOf(ui.WeeklyMission.Get()))
        cross->OnClickWired.Add(&ui, &Map_UI::CloseCategory);
    // A cross is found only in a window that exists, so the pointer captured here is not null.
    if (const Ref<Button> cross = CrossOf(ui.Cinema.Get()))
        cross->OnClickWired.Add(ui.Cinema.Get(), [cinema = ui.Cinema.Get()] { cinema->Hide(true); });
}

// The steps are copied into the component first and wired there, since WireSteps changes them in
// place.
void AddMapTutorial(Node& root, const Map_UI& ui) {
    auto& tutorial = root.Add<Tutorial_Map>();
    tutorial.PanelToInsert_Transform = root;
    tutorial.States = MapTutorialSteps();
    WireSteps(tutorial.States, ui);
}

// Call it after AddMapTutorial, or there is no tutorial to receive the marker. A planet without a
// marker leaves everything as it was.
void GiveTutorialTheCinema(Map_UI& ui, const Map_Planet& planet) {
    const Ref<Map_Cinema_Marker> cinema =
        planet.mapCinemaMarker ? planet.mapCinemaMarker->Get<Map_Cinema_Marker>() : nullptr;
    if (!cinema)
        return;
    // Inactive nodes are searched too, so a tutorial that is switched off still gets its marker.
    if (const Ref<Tutorial_Map> tutorial = ui.node().GetInChildren<Tutorial_Map>(Include::Inactive))
        tutorial->Cinema_Marker = cinema;
    // Set even when no tutorial was found, as the marker needs its side button either way.
    cinema->SideBarButton = ui.node().FindDescendant(kCinemaSideButton);
}

} // namespace gm::map_panels
