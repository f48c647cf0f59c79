/*
 * Checks the saved record of a car: how its entry is made on first request, how its slots fill,
 * and what an upgrade by cards costs. The fixture empties the saved list and asks for the last
 * configured car, so each test starts from a new entry. Slot lists follow the live configuration
 * when read through their getters, while the equip and set calls work on the stored slots
 * directly. The last test turns to lookups by unknown ids, in the cars as well as in the equipment
 * records.
 */
#include "gameplay/save/progress_cars.h"

#include "gameplay/config/cars_data.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/save/progress_equipment.h"
#include "support/game_test.h"

namespace gm {
namespace {

using SavedCar = Progress::Cars::Car;

// The last configured car, its entry made afresh.
class CarsRecord : public GameTest {
protected:
    CarsRecord() {
        // Emptying the list first forces GetCarInfo to make the entry anew. The members below are
        // initialised before this body runs, so configured is already bound and the nullptr does
        // not overwrite the result.
        Progress::cars().List.clear();
        car = Progress::cars().GetCarInfo(configured.ID);
    }

    static std::vector<int> SlotIds(const SavedCar::Slots& slots) {
        std::vector<int> ids;
        for (const SavedCar::Gadget& slot : slots)
            ids.push_back(slot.Slot_ID);
        return ids;
    }

    // A reference into the configuration itself, so a slot number changed by a test is what the
    // getters read next.
    CarsData::Car& configured = CarsData::Instance().Cars.back();
    SavedCar* car = nullptr;
};

TEST_F(CarsRecord, ANewEntryHasNoSlotsUntilAListIsAskedForAndThenFollowsTheConfiguration) {
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->ID, configured.ID);
    EXPECT_EQ(car->BombID, 1);
    EXPECT_EQ(car->ActiveLevel_Upgrade, 0);
    // The fields are read directly here because the getters would add the slots.
    EXPECT_TRUE(car->Rams.empty() && car->Drones.empty() && car->Guns.empty() && car->Gadgets.empty());
    EXPECT_EQ(Progress::cars().GetCarInfo(configured.ID), car);

    configured.RamsSlotsNum = 2;
    configured.DronesSlotsNum = 3;
    configured.TurretsSlotsNum = 1;
    configured.GadgetsSlotsNum = 0;
    EXPECT_EQ(SlotIds(car->GetRams()), (std::vector{0, 1}));
    EXPECT_EQ(SlotIds(car->GetDrones()), (std::vector{0, 1, 2}));
    EXPECT_EQ(SlotIds(car->GetGuns()), (std::vector{0}));
    EXPECT_TRUE(car->GetGadgets().empty());

    // A slot gained shows at once; slots lost stay until the start-up check trims them.
    configured.DronesSlotsNum = 4;
    EXPECT_EQ(SlotIds(car->GetDrones()), (std::vector{0, 1, 2, 3}));
    configured.DronesSlotsNum = 1;
    EXPECT_EQ(car->GetDrones().Count(), 4);
}

TEST_F(CarsRecord, ItemsGoIntoTheSlotOfTheirNumberOrTheFirstEmptyOne) {
    // The same slot set twice holds only the later ram: 4 replaces 3, and no second slot 5
    // appears.
    car->SetRam(5, 3);
    car->SetRam(5, 4);
    EXPECT_EQ(SlotIds(car->Rams), (std::vector{5}));
    EXPECT_EQ(car->GetRamBySlotID(5)->Gadget_ID, 4);
    EXPECT_EQ(car->GetRamByID(3), nullptr);

    car->EquipDrone(7);
    car->EquipDrone(8);
    EXPECT_EQ(SlotIds(car->Drones), (std::vector{0, 0})) << "with no empty slot a drone gets a new slot 0";
    // Unequipping empties the slot but leaves it in the list, so drone 9 goes into the first place
    // that 7 had and the count stays at 2.
    car->UnequipDrone(7);
    car->EquipDrone(9);
    EXPECT_EQ(car->Drones.Count(), 2);
    EXPECT_EQ(&*car->Drones.begin(), car->GetDroneByID(9));

    // The car keeps just one BombID, 1 on a new entry. The gadget returned is built from it, with
    // slot and Gadget_ID both 0, so the bomb's number is not to be read from Gadget_ID.
    const auto carried = car->GetBombByID(1);
    ASSERT_TRUE(carried.has_value());
    EXPECT_EQ(carried->Slot_ID, 0);
    EXPECT_EQ(carried->Gadget_ID, 0);
    EXPECT_FALSE(car->GetBombByID(2).has_value());
}

TEST_F(CarsRecord, ACardUpgradeCostsOneCardMoreThanTheUpgradesDone) {
    // At level 1 the next upgrade costs two cards: 3 become 1 and the level rises to 2. The one
    // after costs three, more than the single card left.
    car->UpgradeCards_Count = 3;
    car->UpgradeCards_Level = 1;
    ASSERT_TRUE(Progress::cars().IsCanUpgradeByCards(configured.ID));
    car->BuyUpgrade_byCard();
    EXPECT_EQ(car->UpgradeCards_Count, 1);
    EXPECT_EQ(car->UpgradeCards_Level, 2);
    EXPECT_FALSE(Progress::cars().IsCanUpgradeByCards(configured.ID));
}

TEST_F(CarsRecord, AnUnknownCarOrEquipmentIsLoggedAndGivesNothing) {
    // The configuration names the miss first, then the record.
    EXPECT_EQ(Progress::cars().GetCarInfo(9999), nullptr);
    EXPECT_FALSE(Progress::cars().IsCanUpgradeByCards(9999));
    ExpectError("ERROR! GetCarData! ID is wrong! 9999");
    ExpectError("Error! GetCarInfo id 9999");

    Progress::Gadgets& gadgets = Progress::gadgets();
    EXPECT_EQ(gadgets.GetGadget(999), nullptr);
    ExpectError("GetGudget Wrong ID 999");
    ExpectError("Error! ReturnGadget id 999 || section 2");
    // This id is a real ram, but asked for under another section it counts as unknown: an id is
    // valid only together with its section.
    const int ram = Gadgets_RamsConfig::Instance().Rams.front().ID;
    EXPECT_EQ(gadgets.GetGadgetInfo(ram, 3), nullptr);
    ExpectError("Error! ReturnGadget id " + std::to_string(ram) + " || section 3");
    // A failed lookup must not leave an entry behind, or wrong ids would gather in the save.
    EXPECT_EQ(gadgets.List.Count(), 0);

    // A known ram is one entry of its section; drones and bombs take any id.
    Progress::Gadgets::Gadget* saved = gadgets.GetRam(ram);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Section, Progress::Gadgets::kRamSection);
    EXPECT_EQ(gadgets.GetGadgetInfo(ram, Progress::Gadgets::kRamSection), saved);
    // Even a negative id gets an entry, which starts locked and not bought.
    const Progress::Drones::Dron* dron = Progress::drones().GetDron(-4);
    ASSERT_NE(dron, nullptr);
    EXPECT_TRUE(dron->Locked);
    EXPECT_FALSE(dron->Buyed);
    EXPECT_EQ(Progress::bombs().GetBomb(4242)->ID, 4242);
}

} // namespace
} // namespace gm
