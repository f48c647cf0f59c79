#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gm {

class Animator;

// Puts a drone's model in `place` for display only, with no body and no drone behaviour. Null when it has none.
Ref<Node> PlaceDroneForDisplay(Node& place, int droneId);

// The bomb model that stands beside the garage car.
class Garage_BombChenger : public Component {
public:
    struct Bomb {
        int ID = 0;
        Ref<Node> Obj;
    };

    Ref<Animator> ShowAnimator; // "is_ON"
    std::vector<Bomb> Bombs;

    void Init(int id);
    void ActiveBomb(int id);
    void ChengBomb(int id);
    int LastBombId() const { return _lastBombId; }

    static constexpr float kSwapSeconds = 0.85f;

private:
    Routine Cheng(int id);

    int _lastBombId = -1;
};

// The drone models that hover round the garage car, one display place per drone slot.
class Garage_Drones_Controller : public Component {
public:
    struct GarageDroneSlot {
        int SlotId = 0;
        int DroneId = -1; // -1: none
        Ref<Animator> Animator;
        bool IsShowed = false;
        Ref<Node> DronePlaceTransform;
    };

    std::vector<GarageDroneSlot> garageDroneSlots;

    void ReInit(int carId);
    void ShowDrone(GarageDroneSlot& place);
    void HideDrone(GarageDroneSlot& place);
    void HideDroneBySlotId(int slotId);
    void HideAllDrones();
    GarageDroneSlot* GetGarageDroneSlotInfoByDroneID(int droneId);
    GarageDroneSlot* GetGarageDroneSlotInfoBySlotID(int slotId);
    void ShowDroneById(int droneId);

    static constexpr float kLoadSeconds = 1;
    static constexpr float kClearSeconds = 0.75f;

private:
    void OnStart() override { _count = static_cast<int>(garageDroneSlots.size()); }
    void ReInitSlot(int slotId, int droneId);
    Routine LoadDroneLater(int slotId, int droneId);
    void LoadDrone(int slotId, int droneId);
    Routine ClearPlaceLater(int slotId);

    int _currentCarId = 0;
    int _count = 0;
};

} // namespace gm
