/*
 * Brings the open screens up to date after the player's holdings change, and reports a newly owned
 * car to analytics. The functions share no state and can be called separately. Each looks up its
 * screen or panel at the moment of the call and returns quietly if it is not there, so a caller
 * need not know which scene is running.
 */
#include "gameplay/shop/catalogue/scene_refresh.h"

#include <algorithm>

#include "engine/core/log.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/garage/panels/garage_ui_stats.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/map_ui_unclock_level_offer.h"
#include "gameplay/shop/ui_top_pane.h"

namespace gm::shop_refresh {

namespace {

// Guards the car notice, which is passed to the shop window only in these two scenes.
bool InMapOrGarage() {
    return Game::currentGameScene == Game::Scenes::Map || Game::currentGameScene == Game::Scenes::Garage;
}

} // namespace

void HideNewOfferPopUp() {
    if (auto shop = Map_PremiumShop::Instance())
        shop->HideNewOfferPopUp();
}

void LogCarOwned(int carId) {
    const auto* car = CarsData::Instance().GetCarData(carId);
    if (!car)
        return;
    // A copy, so that lowering the case for the event leaves the name in the car data as it is.
    std::string name = car->Name;
    // The unsigned parameter matters: tolower is undefined for negative values, which a plain char
    // may hold for bytes outside ASCII.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    AnalyticsManager::LogEvent(EventCategoty::cars_owned, EventAction::cars_owned, name);
}

void CarOwned(int carId) {
    if (!InMapOrGarage())
        return;
    if (auto shop = Map_PremiumShop::Instance())
        shop->OnBuyCar(carId);
}

void EndPickLockInGarage() {
    if (auto panel = GiftBoxUnlockPanel::Instance())
        panel->EndPickLock_And_UnlockGiftBox();
}

// A VIP player needs no keys, so the bar gives their place to the VIP countdown.
void VipChanged() {
    // Only an active pane is refreshed; a hidden one is left alone.
    if (const Ref<UI_TopPane> pane = UI_TopPane::IfAny(Include::ActiveOnly)) {
        pane->HideKeys();
        pane->CheckVIP();
    }
}

// Works from the panels inward: the briefing is shown again, the unlock offer is hidden, then the
// level and its block on the planet change. A missing panel skips just its own step, but without a
// current planet the last two have nothing to act on.
void RoadBlockOpened(int blockId) {
    if (Game::currentGameScene != Game::Scenes::Map)
        return;
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (!map)
        return;
    if (map->UI && map->UI->Brieffing)
        map->UI->Brieffing->TryReShow();
    if (map->UI && map->UI->specOfferUnlockLevel)
        map->UI->specOfferUnlockLevel->Hide();
    const Ref<Map_Planet> planet = map->GetCurrentPlanet();
    if (!planet)
        return;
    // The block's id is turned into a pack and a level, because the planet finds its level items
    // by that pair; the block itself is found by the id.
    const auto level = LevelsConfig::Instance().GetPackAndLevelByBlockedId(blockId);
    if (const Ref<Map_Level_Item> item = planet->GetLevel_ItemByPackAndLevel(level.Pack, level.Level))
        item->ReInit();
    if (const Ref<Map_Level_Block> block = planet->GetBlockLevelByID(blockId))
        block->PlayAnimationUnlockBlockLevel();
}

// The three panels are looked up one by one, so whichever of them is active is refreshed even if
// the others are closed.
void GaragePanels() {
    if (Game::currentGameScene != Game::Scenes::Garage)
        return;
    if (const Ref<Garage_UI_Stats> stats = GaragePanel(&Garage_UI::Stats, Include::ActiveOnly))
        stats->ReInitCardsCount(Progress::game().CurrentCarId);
    if (const Ref<Garage_UI_Equipment> equipment = GaragePanel(&Garage_UI::Equipment, Include::ActiveOnly))
        equipment->ReInitAllEquipmentsInfo();
    if (const Ref<Garage_UI_Upgrade> upgrade = GaragePanel(&Garage_UI::UpgradeTiers, Include::ActiveOnly))
        upgrade->ReInit();
}

void Counters() {
    if (const Ref<UI_TopPane> pane = UI_TopPane::IfAny(Include::ActiveOnly))
        pane->ReInitResources(false);
}

// Needs no scene check of its own: the lookup gives nothing when there are no active markers.
void GarageMarkers() {
    if (const auto markers = GaragePanel(&Garage_UI::MarkersController, Include::ActiveOnly))
        markers->ReInit();
}

} // namespace gm::shop_refresh
