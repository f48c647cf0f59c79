#pragma once

#include "engine/scene/component.h"
#include "gameplay/garage/gadgets_get_infos.h"

namespace gm {

struct Prices;

// Answers whether the player can do something with what they hold: buy an item, fit an owned one, take a car's next
// tier, open the first queued box. A derived component lights its own markers through the setters, which do nothing
// here, so that the map can use the answers alone.
class MarkerSystem : public Component {
public:
    using Kind = Gadgets_GetInfos::Types;

    // Every amount of the price is held; false without a price.
    static bool CanBuy(const Prices* price);
    // Some active slot of that kind on the car; bombs have no slots to open.
    static bool IsUnlockedSlot_ByCarID(Kind kind, int carId);
    static bool IsUnlockedSlot_ByAllCars(Kind kind);
    // An active slot of that kind stands empty; for bombs, the car carries none.
    static bool IsExistFreeSlot_ByCarId(Kind kind, int carId);

    // Each lights its kind's items that can be bought or taken a level further, and says whether any could.
    bool CheckIsCanBuy_GadgetOrUpgrade();
    bool CheckIsCanBuy_DroneOrUpgrade();
    bool CheckIsCanBuy_TurretOrUpgrade();
    bool CheckIsCanBuy_RamOrUpgrade();
    bool CheckIsCanBuy_Bomb();

    // The car is owned, has a tier left, and its cards or (unless it takes cards only) its five amounts suffice.
    static bool IsCanUpgByCardsOrResourcesByCarID(int carId);
    bool CheckIsCanUpgradeAnyCar();
    static bool CheckIsCanUpgradeCurrentSelectCar();
    // A key for the first queued box is held, or its pick-lock has finished.
    static bool IsCanUnlockGiftBoxByKey();

protected:
    virtual void SetMarkerState_GadgetByID(int /*id*/, bool /*state*/) {}
    virtual void SetMarkerState_DroneByID(int /*id*/, bool /*state*/) {}
    virtual void SetMarkerState_TurretsByID(int /*id*/, bool /*state*/) {}
    virtual void SetMarkerState_RamsByID(int /*id*/, bool /*state*/) {}
    virtual void SetMarkerState_BombsByID(int /*id*/, bool /*state*/) {}
    virtual void SetMarkerState_CarByID(int /*id*/, bool /*state*/) {}

    // Lights one item of a kind through that kind's setter.
    void SetMarkerState(Kind kind, int id, bool state);

private:
    bool CheckIsCanBuyOrUpgrade(Kind kind);
};

} // namespace gm
