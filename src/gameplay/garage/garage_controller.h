#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_singleton.h"
#include "gameplay/garage/categr_enum.h"
#include "gameplay/garage/gadgets_get_infos.h"

namespace gm {

class Canvas;
class Garage_BombChenger;
class DragAndDrop;
class Garage_Cameras;
class Garage_CarPlatform;
class Garage_Decore;
class Garage_Library;
class Garage_Drones_Controller;
class Garage_MiniGame_Controller;
class Garage_UI;
class TestRoomController;
class Garage_Library;
class RewardUnboxingController;
class Tutorial_Garage;
class Tutorial_Garage_Cards;

// The garage scene's singleton: it starts the garage, switches between the garage and the test room, and takes the
// panels' calls for categories, car presses and upgrades.
class Garage_Controller : public SceneSingleton<Garage_Controller> {
public:
    GM_NESTED_ENUM(ContentType, Garage, TestRoom);

    float TimeToCars = 2; // seconds from the start to the first category
    Ref<Garage_UI> UI;
    Ref<Garage_Cameras> Cameras;
    Ref<Garage_CarPlatform> CarPlatform;
    Ref<Garage_BombChenger> BombChenger;
    Ref<DragAndDrop> DragAndDropSystem;
    Ref<Garage_Decore> garageDecore;
    Ref<class Garage_Drones_Controller> Garage_Drones_Controller;
    Ref<Garage_MiniGame_Controller> MiniGame_Controller;
    Ref<Garage_Library> GarageLibrary; // the library stand, with its light
    Ref<RewardUnboxingController> GiftBoxUnboxingController;
    Ref<Node> studioListenerGO; // follows the active camera
    Ref<Node> TestRoomMainFolderGO;
    Ref<TestRoomController> testRoomController;
    Ref<Node> TestRoomCamera;
    Ref<Node> CameraGarageGO;
    Ref<Canvas> CanvasGarage;
    Ref<Tutorial_Garage> tutorialGarage;
    Ref<Tutorial_Garage_Cards> tutorialGarageCards;

    int CurrentCarID = -1; // the car last pressed in the list, owned or not
    bool SwapOn = false;
    bool IsLastUpgrade_Cards = false;
    CategrEnum::Types LastOpennedCategory = CategrEnum::Types::none;

    void ShowContent(ContentType contentType);
    void OnCategory(CategrEnum::Types type);
    void OnCarPress(int id);
    void OnCarBuyPress(int id);
    void OnUpgradeTierPress(int carID);
    void OnDrag_ButtonUp();
    void OnDrag_SlotButtonUp(Gadgets_GetInfos::Types type, int idSlot);

private:
    void OnCreate() override;
    void OnStart() override;
    void Init(int carId);
    Routine Opening();
};

// Cars whose star requirement is met become owned; the first owning is logged.
void OwnCarsByStars();

} // namespace gm
