/*
 * Does the reward presenter's work on the scene around it: clearing panels away, placing box
 * models and stand items, and leading on once a presentation ends. Garage steps are passed to
 * garage_reward and map steps go through MapUi, while other scenes mostly fall through with
 * nothing to do. No state is kept here, but CarTaken writes the choices that the garage reads
 * after loading, and the saved current car.
 */
#include "gameplay/shop/reward_presentation_scene.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/panels/garage_ui_boxes.h"
#include "gameplay/garage/reward_calls.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/catalogue/scene_refresh.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"
#include "gameplay/shop/gift_boxes/reward_gift_box.h"
#include "gameplay/shop/gift_boxes/stand_rewards_cars.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_anim.h"

namespace gm::reward_scene {

namespace {

bool InScene(Game::Scenes scene) {
    return Game::currentGameScene == scene;
}

// Null outside the map, so one test by the caller covers both the wrong scene and a missing UI.
Ref<Map_UI> MapUi() {
    return InScene(Game::Scenes::Map) ? Map_Controller::Part(&Map_Controller::UI) : nullptr;
}

} // namespace

void HidePanels() {
    if (auto shop = Map_PremiumShop::Instance())
        shop->Hide(false);
    if (InScene(Game::Scenes::Garage))
        garage_reward::HidePanels();
    const Ref<Map_UI> ui = MapUi();
    if (!ui)
        return;
    if (ui->Categories)
        ui->Categories->Hide();
    ui->HideAllPanels();
}

void HideForUnboxing(const Ref<Garage_UI_Boxes>& boxes) {
    HidePanels();
    if (Game::currentState == Game::GameState::Garage && boxes)
        boxes->Hide();
}

// The caller has stored the boxes already, so where no pop-up is found only the announcement is
// lost.
void BoxWon(BoxType type) {
    if (InScene(Game::Scenes::Garage))
        Log::Error("Garage!");
    else if (InScene(Game::Scenes::Map))
        if (const auto popUp = Map_UI_GiftBox_Presentation::Instance())
            popUp->Show(type);
}

void PutOnStand(const RewardEntry& entry, const Ref<StandRewardsCarsAndEquipments>& stand) {
    if (!stand)
        return;
    // Asked before Type, so that a won box is never looked up as a drone or a car.
    if (entry.IsWonBox()) {
        stand->ShowGiftBoxRewardByType(entry.Box);
        stand->ShowBox(entry.Box);
    } else if (entry.Type == RewardType::Drone) {
        stand->ShowDroneByID(entry.Value);
    } else {
        // Whatever is neither a box nor a drone is taken for a car, so callers check StandsOnStand
        // first.
        stand->ShowCarByID(entry.Value);
    }
}

// Null does not prove that no box was placed: a model whose first child has no animator is still
// put into the container.
Ref<Animator> PlaceBoxModel(BoxType type, Ref<Node> container) {
    const auto* config = GiftBoxesConfig::instance().GetGiftBoxByType(type);
    const Template model = config ? Templates::Load(config->Path) : Template{};
    if (!model || !container)
        return nullptr;
    Node& box = model.Instantiate(container);
    Ref<Animator> animator = box.ChildCount() > 0 ? box.Child(0).Get<Animator>() : nullptr;
    if (animator) {
        animator->Play(AnimId("giftBox_INLINE"));
        // The burst flag is left alone here; the presenter sets it when a reward flies out.
        animator->SetBool(AnimId(shop_anim::kIsAwaits), true);
        animator->SetBool(AnimId(shop_anim::kIsOpen), true);
    }
    if (const auto sound = box.Get<RewardGiftBox>(); sound && sound->see_GiftBoxOpen)
        sound->see_GiftBoxOpen->Play();
    return animator;
}

// Has to run before the car is credited, since the Buyed flag is what tells a new car from one
// already owned.
void LogCarOwnedIfNew(int carId) {
    const auto* car = Progress::cars().GetCarInfo(carId);
    if (car && !car->Buyed)
        shop_refresh::LogCarOwned(carId);
}

bool CarTaken(int carId) {
    Game& game = Game::Instance();
    // Written before the scene test, so that the choices also stand when the garage is loaded from
    // the map.
    game.openAfterLoadScene_Garage = Game::OpenAfterLoadGarage::Cars;
    game.selectCarAfterLoadGarage = carId;
    if (InScene(Game::Scenes::Garage)) {
        garage_reward::CarTaken(carId);
        return true;
    }
    // The map gives its bar back at once; the garage it goes to opens on the car.
    if (const Ref<Map_UI> ui = MapUi(); ui && ui->Categories)
        ui->Categories->Show();
    Progress::game().CurrentCarId = carId;
    Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage, true);
    return false;
}

void Closing(bool isRewardCar) {
    if (InScene(Game::Scenes::Garage) && !isRewardCar)
        garage_reward::ReopenCategoryAfterTheStage();
}

void Closed(bool isRewardCar) {
    // Undoes the hiding of the bar in HidePanels.
    if (const Ref<Map_UI> ui = MapUi(); ui && ui->Categories)
        ui->Categories->Show();
    if (InScene(Game::Scenes::launchPad_v1))
        garage_reward::RefreshLaunchPad();
    else if (InScene(Game::Scenes::Garage))
        garage_reward::Closed(isRewardCar);
}

void DestroyChildren(Ref<Node> parent) {
    if (!parent)
        return;
    for (const Ref<Node>& child : parent->Children())
        child->Destroy();
}

} // namespace gm::reward_scene
