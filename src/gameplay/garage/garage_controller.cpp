/*
 * Runs the garage scene from start to finish: it settles which cars the stars have earned, builds
 * the panels and the car on show, and opens the category that the previous scene asked for. After
 * that it mostly reacts, since Init hands its own methods to the UI as callbacks for categories,
 * car presses, purchases, upgrades and slots. Two ids must be kept apart: CurrentCarID is the car
 * being looked at, while the CurrentCarId in the progress is the one the player has selected and
 * owns or has just bought.
 */
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/lowercase.h"

#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/equipment/garage_equipment_display.h"
#include "gameplay/garage/equipment/garage_scroll_controller.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/garage_car_platform.h"
#include "gameplay/garage/garage_minigames.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/markers/marker_system.h"
#include "gameplay/garage/panels/garage_ui_cars.h"
#include "gameplay/garage/panels/garage_ui_library.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/garage/panels/garage_ui_stats.h"
#include "gameplay/garage/panels/garage_ui_upgrade.h"
#include "gameplay/garage/test_room/test_room_controller.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/reward_unboxing_controller.h"

namespace gm {
namespace {

using Types = CategrEnum::Types;

// Callers test Buyed first and set it afterwards, which keeps the event to the first time a car is
// owned.
void LogOwned(const CarsData::Car& car) {
    AnalyticsManager::LogEvent(EventCategoty::cars_owned, EventAction::cars_owned, Lowercase(car.Name));
}

// The first box of the queue is open already, or a key in hand opens it.
bool GiftBoxReady() {
    return Progress::game().IsUnlockedCurrentGiftBox() || MarkerSystem::IsCanUnlockGiftBoxByKey();
}

} // namespace

// Can be run again at any time, since it only ever grants cars and never takes one back. The
// requirement is inclusive: a car needing 30 stars is granted at 30 and skipped at 29.
void OwnCarsByStars() {
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        if (car.UnlockType != CarsData::Car::CarUnlockType::ByStars || car.NeedStarsToUnlock > Progress::game().Stars)
            continue;
        Progress::Cars::Car* record = Progress::cars().GetCarInfo(car.ID);
        if (record == nullptr)
            continue;
        // Must come before the flag is set, or the event would never be logged.
        if (!record->Buyed)
            LogOwned(car);
        record->Buyed = true;
    }
}

void Garage_Controller::OnCreate() {
    Game::currentGameScene = Game::Scenes::Garage;
    ShowContent(ContentType::Garage);
    if (GarageLibrary && GarageLibrary->spotLightGO)
        GarageLibrary->spotLightGO->SetActive(false);
    // Ownership is settled here, ahead of OnStart, so that the panels and the locked sign are
    // built from up-to-date records.
    OwnCarsByStars();
}

void Garage_Controller::OnStart() {
    CurrentCarID = Progress::game().CurrentCarId;
    Init(CurrentCarID);
    Log::Info("Garage CurrentCarID {}", CurrentCarID);
    Log::Info("Progress CurrentCarID {}", Progress::game().CurrentCarId);
}

void Garage_Controller::Init(int carId) {
    // The callbacks are handed over before the car is created, because CarCreate already refreshes
    // the markers and stat lines of this UI.
    UI->Init(Bind(this, &Garage_Controller::OnCategory), Bind(this, &Garage_Controller::OnCarPress),
             Bind(this, &Garage_Controller::OnCarBuyPress), Bind(this, &Garage_Controller::OnUpgradeTierPress),
             Bind(this, &Garage_Controller::OnDrag_SlotButtonUp), carId);
    CarPlatform->CarCreate(Progress::game().CurrentCarId);
    if (const Progress::Cars::Car* car = Progress::cars().GetCurrentCar())
        BombChenger->Init(car->BombID);
    // Comes last because Opening presses buttons on panels that must be initialised by then.
    StartRoutine(Opening());
}

// Opens what the scene that sent the player here asked for, then forgets the request.
Routine Garage_Controller::Opening() {
    Game& game = Game::Instance();
    // The request lives in Game, not in this scene, so it is read into locals now and reset only
    // at the end, after the waits.
    const Game::OpenAfterLoadGarage request = game.openAfterLoadScene_Garage;
    const int car = game.selectCarAfterLoadGarage;
    if (request == Game::OpenAfterLoadGarage::GiftBoxes) {
        co_await Seconds(TimeToCars);
        UI->Categories->CategoryPress(Types::giftboxes);
    } else if (request == Game::OpenAfterLoadGarage::Cars && car >= 0 && game.isPresentsCar) {
        // A car won on a boss stage is handed over on the presenter's stage as soon as the scene has started: handed
        // over in this first frame, the presenter's own start could come after and clear its stage again, leaving
        // the player with nothing to press.
        co_await NextFrame();
        if (GiftBoxUnboxingController)
            GiftBoxUnboxingController->GiveAndShowRewardCar(car);
    } else if (request == Game::OpenAfterLoadGarage::Cars && car >= 0) {
        // The category is opened before the car is pressed, so the car list is on screen when its
        // selection changes.
        co_await Seconds(TimeToCars);
        UI->Categories->CategoryPress(Types::cars);
        LastOpennedCategory = Types::cars;
        UI->Cars->OnCarPressButton(car);
    } else if (request != Game::OpenAfterLoadGarage::Cars) {
        co_await Seconds(TimeToCars);
        // Applies when no particular category was asked for. If the player opened one during the
        // wait, LastOpennedCategory is no longer none and the choice is left alone. A request for
        // cars without a car id reaches no branch and opens nothing.
        if (LastOpennedCategory == Types::none)
            UI->Categories->CategoryPress(GiftBoxReady() ? Types::giftboxes : Types::cars);
    }
    // Left in place, the request would be carried out again on the next visit to the garage.
    game.openAfterLoadScene_Garage = Game::OpenAfterLoadGarage::None;
    game.selectCarAfterLoadGarage = -1;
    game.isPresentsCar = false;
    UI->Cars->FastScrollToCarByID(Progress::game().CurrentCarId);
}

// Switches the state, cameras and canvas together. Game::currentGameScene stays Garage even in the
// test room; only currentState tells the two apart. Any other content type is ignored.
void Garage_Controller::ShowContent(ContentType contentType) {
    const bool testRoom = contentType == ContentType::TestRoom;
    if (contentType != ContentType::Garage && !testRoom)
        return;
    Game::currentState = testRoom ? Game::GameState::TestRoom : Game::GameState::Garage;
    if (TestRoomMainFolderGO)
        TestRoomMainFolderGO->SetActive(testRoom);
    if (CameraGarageGO)
        CameraGarageGO->SetActive(!testRoom);
    if (CanvasGarage)
        CanvasGarage->SetEnabled(!testRoom);
    const Ref<Node> parent = testRoom ? TestRoomCamera : CameraGarageGO;
    // The one listener moves to the camera now in use, since its old parent may have just been
    // deactivated. The zero pose places it exactly at that camera; without a parent it stays where
    // it was.
    if (studioListenerGO && parent) {
        studioListenerGO->SetParent(parent, Keep::LocalPose);
        studioListenerGO->SetLocalPosition({});
        studioListenerGO->SetLocalRotation({});
    }
}

// Recording the category also tells a waiting Opening that the player has already chosen. The
// minigame stand and the library light are set on every call, so leaving either category switches
// it off.
void Garage_Controller::OnCategory(Types type) {
    LastOpennedCategory = type;
    Cameras->Show(type);
    if (MiniGame_Controller && type == Types::minigames)
        MiniGame_Controller->Show();
    else if (MiniGame_Controller)
        MiniGame_Controller->Hide();
    if (GarageLibrary && GarageLibrary->spotLightGO)
        GarageLibrary->spotLightGO->SetActive(type == Types::library);
    if (type == Types::cars)
        UI->Cars->ReInitStates();
}

void Garage_Controller::OnCarPress(int id) {
    // A press during the change is dropped, not queued; otherwise a second change would overlap
    // the one still running.
    if (CarPlatform->IsChangingCar())
        return;
    UI->currentCarID = id;
    // A car that is not owned can be looked at but not selected. With car 1 selected, pressing an
    // unowned car 4 makes CurrentCarID 4 and shows it, while the saved id stays 1.
    if (Progress::cars().IsOwned(id))
        Progress::game().CurrentCarId = id;
    CurrentCarID = id;
    CarPlatform->ChengCar(id);
    UI->Stats->Show(id);
    Log::Info("OnCarPress {}", id);
}

void Garage_Controller::OnCarBuyPress(int id) {
    Log::Info("OnCarBuyPress {}", id);
    const CarsData::Car* data = CarsData::Instance().GetCarData(id);
    Progress::Cars::Car* record = Progress::cars().GetCarInfo(id);
    // Nothing has been changed up to here, so a refused purchase leaves no trace. The exact sum is
    // enough: 500 in hand buys a car priced at 500 and leaves 0.
    if (data == nullptr || record == nullptr || Progress::game().Currency < data->Price)
        return;
    if (!record->Buyed)
        LogOwned(*data);
    Progress::game().Currency -= data->Price;
    record->Buyed = true;
    // The shop is told only in the garage and map scenes, and only if an instance of it exists.
    const bool shopHere = Game::currentGameScene == Game::Scenes::Garage || Game::currentGameScene == Game::Scenes::Map;
    if (const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance(); shop && shopHere)
        shop->OnBuyCar(id);
    // A bought car becomes the selected one at once, without a further press in the list.
    Progress::game().CurrentCarId = id;
    UI->UpgradeTiers->Show(id);
}

// Only shows the result: the animation, the stat lines and the markers. The stats and markers are
// read anew, so the upgrade must already be in the save, and IsLastUpgrade_Cards set, before this
// is called.
void Garage_Controller::OnUpgradeTierPress(int carID) {
    Log::Info("Car ID {} upgrade", carID);
    CarPlatform->PlayAnim_UpgradingCar();
    UI->Stats->ReInitStatLines(carID);
    if (UI->MarkersController)
        UI->MarkersController->ReInit();
}

// Letting go lets go of the equipment list too, should anything have pinned it.
void Garage_Controller::OnDrag_ButtonUp() {
    if (UI && UI->Equipment && UI->Equipment->ScrollController)
        UI->Equipment->ScrollController->UnFixedScroll();
}

void Garage_Controller::OnDrag_SlotButtonUp(Gadgets_GetInfos::Types type, int idSlot) {
    Log::Info("GarageController slot btnUp {} {}", EnumName(type), idSlot);
}

} // namespace gm
