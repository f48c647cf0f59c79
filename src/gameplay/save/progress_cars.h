#pragma once

#include <optional>

#include "engine/core/record.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/stable_list.h"

namespace gm {

// What the player has of each car: ownership, upgrades, cards and fitted equipment.
struct Progress::Cars {
    struct Car {
        // One equipment slot.
        struct Gadget {
            bool IsActive = false; // opened by an upgrade
            int Slot_ID = 0;
            int Gadget_ID = 0; // 0: empty

            GM_MEMBERS(IsActive, Slot_ID, Gadget_ID);
        };
        using Slots = StableList<Gadget>;

        int ID = 0;
        bool Buyed = false;
        int ActiveLevel_Upgrade = 0; // tiers bought
        bool ContetUnlocked_Showed = false;
        int UpgradeCards_Count = 0;
        int UpgradeCards_Level = 0; // upgrades paid with cards
        int CurrentRank = 0;
        int HP_Level = 0;
        int DamageEat_Level = 0;
        int Speed_Level = 0;
        int Turbo_Level = 0;
        int Turn_Level = 0;
        int Stabilize_Level = 0;
        int BombID = 1;
        Slots Rams;
        Slots Drones;
        Slots Guns;
        Slots Gadgets;

        GM_MEMBERS(ID, Buyed, ActiveLevel_Upgrade, ContetUnlocked_Showed, UpgradeCards_Count, UpgradeCards_Level,
                   CurrentRank, HP_Level, DamageEat_Level, Speed_Level, Turbo_Level, Turn_Level, Stabilize_Level,
                   BombID, Rams, Drones, Guns, Gadgets);

        // The slot lists, first grown to the number of slots the car is configured with.
        Slots& GetRams();
        Slots& GetDrones();
        Slots& GetGuns();
        Slots& GetGadgets();

        void SetRam(int slotId, int id);
        void SetGun(int slot, int id);
        void SetDrone(int slot, int id);
        void SetGudget(int slot, int id);
        void SetBomb(int id) { BombID = id; }
        void EquipDrone(int id);
        void UnequipDrone(int id);

        // The slot of that number, or null.
        Gadget* GetRamBySlotID(int slotId) { return Rams.Find(&Gadget::Slot_ID, slotId); }
        Gadget* GetTurretBySlotID(int slotId) { return Guns.Find(&Gadget::Slot_ID, slotId); }
        Gadget* GetDronBySlotID(int slotId) { return Drones.Find(&Gadget::Slot_ID, slotId); }
        Gadget* GetGadgetBySlotID(int slotId) { return Gadgets.Find(&Gadget::Slot_ID, slotId); }

        // The slot that holds that item, or null.
        Gadget* GetRamByID(int id) { return Rams.Find(&Gadget::Gadget_ID, id); }
        Gadget* GetTurretByID(int id) { return Guns.Find(&Gadget::Gadget_ID, id); }
        Gadget* GetDroneByID(int id) { return Drones.Find(&Gadget::Gadget_ID, id); }
        Gadget* GetGadgetByID(int id) { return Gadgets.Find(&Gadget::Gadget_ID, id); }
        // Bombs have no slot: a blank one says that this bomb is carried.
        std::optional<Gadget> GetBombByID(int id) const;

        int GetCardPriceUpgrade() const { return UpgradeCards_Level + 1; }
        // Ask IsCanUpgradeByCards first.
        void BuyUpgrade_byCard();
    };

    StableList<Car> List;

    GM_MEMBERS(List);

    // Made on first use; an id that is not configured is logged and gives null.
    Car* GetCarInfo(int id);
    Car* GetCurrentCar();
    // How many cars are owned.
    int GetBuyedCar() const;
    bool IsCanUpgradeByCards(int carId);
    bool IsOwned(int carId);
};

} // namespace gm
