#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "gameplay/config/gift_boxes_config.h"

namespace gm {

class Animator;
class Label;

// An object of a scene that stands for one item of a list, by the item's id.
struct ObjectAndID {
    Ref<Node> Object;
    int ID = 0;
};

// Where the presenter shows what is too big for the reward's spot: a car that was won, driving in on its stand with
// its name a moment later, a won drone, or a won gift box on its way to the garage's queue.
class StandRewardsCarsAndEquipments : public Component {
public:
    using BoxType = GiftBoxesConfig::GiftBox::GiftBox_Type;

    // A caption or a decoration that belongs to one kind of box.
    struct ObjectBox {
        Ref<Node> Object;
        BoxType Type = BoxType::Golden;
    };

    Ref<Animator> animator; // "is_ON" brings the car, drone or box in
    Ref<Label> txtProCarName;
    // One place for each car; a car's model is put in its place the first time it is shown, so that a scene carries
    // only the models that it has shown.
    std::vector<ObjectAndID> CarsGO_and_IDs;
    std::vector<ObjectBox> ObjectBoxes;
    Ref<Node> PlaceCarAndEquipments; // what turns on the stand: the car places and the drone
    Ref<Node> GiftBoxPlaceHolder;    // the box model stands here
    Ref<Node> DronePlace;            // a won drone's model stands here
    Ref<Node> NamePlate;             // holds the name, and goes with the car

    void ShowCarByID(int carId);
    void ShowDroneByID(int droneId);
    void HideAllCars();
    void ShowBox(BoxType type);
    void HideAllGiftBoxes();
    // Places the model of a box of that kind on the stand, in place of any car.
    void ShowGiftBoxRewardByType(BoxType type);
    static void DestroyAllChilds(Ref<Node> parent);

    int ActiveCarId() const { return _carId; }

private:
    void OnStart() override;
    void ShowCars(int carId);
    void Announce(const std::string& name);
    void ClearBoxes();
    Routine NameLater(std::string name);

    int _carId = -1; // the car on show
    bool _showing = false;
    RoutineHandle _naming;
};

// Fills an object that stands for a car with the car's own model, once. False when the car has no model.
bool PlaceCarModel(Node& place, int carId);

} // namespace gm
