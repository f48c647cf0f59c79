#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "gameplay/config/gift_boxes_config.h"

namespace gm {

class Animator;
class Label;
class Picture;

// Where the presenter shows what is too big for the reward's spot: a car or a drone that was won, its picture first and
// its name a moment later, or a won gift box on its way to the garage's queue.
class StandRewardsCarsAndEquipments : public Component {
public:
    using BoxType = GiftBoxesConfig::GiftBox::GiftBox_Type;

    // A caption or a decoration that belongs to one kind of box.
    struct ObjectBox {
        Ref<Node> Object;
        BoxType Type = BoxType::Golden;
    };

    Ref<Picture> carIco;
    Ref<Label> txtProCarName;
    Ref<Node> NamePlate;    // holds the name, and goes with the car
    Ref<Animator> animator; // "is_ON" brings the car, drone or box in
    std::vector<ObjectBox> ObjectBoxes;
    Ref<Node> GiftBoxPlaceHolder; // the box model stands here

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
    void ShowVehicle(const std::string& picture, const std::string& name);
    void ClearBoxes();
    Routine NameLater(std::string name);

    int _carId = -1;
    RoutineHandle _naming;
};

} // namespace gm
