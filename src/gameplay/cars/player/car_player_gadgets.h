#pragma once

#include "engine/scene/node.h"
#include "gameplay/game/iterator.h"

namespace gm {

class Car_Gadget;
class Car_Powershield;

// The gadget slots of the player's car, kept in step with the save.
class Car_Player_Gadgets : public PassiveComponent {
public:
    static constexpr int kNothingMounted = -1;

    struct ConnectorClass {
        int Gadget_ID = kNothingMounted;
        int Slot_ID = 0;
        Ref<Node> Connector; // its only child is the mounted gadget
        Ref<Car_Gadget> Gadget;
    };

    std::vector<ConnectorClass> Gadgets;
    Ref<Node> ShieldConnector; // what the power shield's bubble follows
    Ref<Car_Powershield> car_Powershield;

    // All of these bring the slots in line with the save. `carId` counts only in the garage; elsewhere it is the
    // current car's slots.
    void Init();
    void ReInit(bool /*isFirstInit*/) { Init(); }
    void ReInit(int carId, bool /*isFirstInit*/) { GenerateGadgets(carId); }
    void GenerateGadgets(int carId);

    // Null, with an error, for an id or a template that does not exist.
    static Ref<Car_Gadget> CreateGadget(Node& connector, Ref<Node> shieldConnector, int id, int level);

    // From the start of a swap until the new gadget has shown itself.
    bool IsSwapping() const { return _showDelayer_Cor.IsRunning(); }

    void SetState(bool state);
    void Activate() { SetState(true); }
    void Deactivate() { SetState(false); }

private:
    Routine Swap(size_t slotIndex, int gadgetId);
    void Retire(ConnectorClass& slot);
    void Mount(ConnectorClass& slot, int gadgetId);

    RoutineHandle _showDelayer_Cor;
    Iterator<ConnectorClass> _iterator{Gadgets};
};

} // namespace gm
