// What the pop-up of new content chooses: one item for each opening of the map, once in a save's life.

#include "gameplay/config/cars_data.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/map/panels/map_ui_contet_unlocked.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "support/game_test.h"

namespace gm {
namespace {

using Types = Gadgets_GetInfos::Types;

// The constructor writes star thresholds into the shared config instances, and Choose then asks
// CheckIsOpen what is due. A test that needs other items due has to change those thresholds, the
// stars or the tutorial step before its first Choose.
class ContentUnlocked : public GameTest {
protected:
    ContentUnlocked() {
        // Only one bomb and one drone, reached by the same stars; nothing else is due.
        Progress::game().Stars = 5;
        // Bomb 3 asks 5 stars and the save holds 5, so a threshold met exactly counts as reached.
        // The 0 given to the other bombs keeps them out of the choice.
        for (auto& bomb : Bombs_Config::Instance().Bombs)
            bomb.NeedStarsToUnlock = bomb.ID == 3 ? 5 : 0;
        Gadgets_Config& gadgets = Gadgets_Config::Instance();
        for (EquipmentItem* gadget :
             {static_cast<EquipmentItem*>(&gadgets.Medikit), static_cast<EquipmentItem*>(&gadgets.Magnet),
              static_cast<EquipmentItem*>(&gadgets.TurboEnforcer), static_cast<EquipmentItem*>(&gadgets.Bombreplicator),
              static_cast<EquipmentItem*>(&gadgets.Powershield), static_cast<EquipmentItem*>(&gadgets.Speedbooster)})
            gadget->NeedStarsToUnlock = 0;
        for (auto& drone : DronsConfig::Instance().Drones)
            drone.NeedStarsToUnlock = drone.ID == 2 ? 5 : 0;
        for (auto& gun : Gadgets_GunsConfig::Instance().Guns)
            gun.NeedStarsToUnlock = 0;
        for (auto& ram : Gadgets_RamsConfig::Instance().Rams)
            ram.NeedStarsToUnlock = 0;
        // Cars sold by stars ask 99, out of reach of 5 stars. The other cars keep the value they
        // had.
        for (auto& car : CarsData::Instance().Cars)
            car.NeedStarsToUnlock =
                car.UnlockType == CarsData::Car::CarUnlockType::ByStars ? 99 : car.NeedStarsToUnlock;
    }

    // Not a plain query: CheckIsOpen remembers what it handed out, so an extra call uses up an
    // item. An empty answer becomes the pair of none and 0, which lets tests compare it like any
    // other.
    static std::pair<Types, int> Choose() {
        const auto due = Map_UI_ContetUnlocked::CheckIsOpen();
        return due ? std::pair{due->Type, due->Id} : std::pair{Types::none, 0};
    }
};

TEST_F(ContentUnlocked, TwoItemsDueAtOnceComeOneAtEachOpening) {
    // Both items ask 5 stars, so the order of these lines is the order of choice: the bomb goes
    // first and the drone waits for the next call.
    EXPECT_EQ(Choose(), std::pair(Types::Bombs, 3));
    EXPECT_EQ(Choose(), std::pair(Types::Drones, 2));
    EXPECT_EQ(Choose(), std::pair(Types::none, 0)) << "each once";
}

TEST_F(ContentUnlocked, TheMapTutorialAnnouncesItsGadgetEvenTwice) {
    // Bomb 3 and drone 2 are still due here, yet the tutorial step goes before them, and its
    // answer is not used up by being given.
    Progress::game().Tutorial_StateID = tutorial::kNewGadget;
    EXPECT_EQ(Choose(), std::pair(Types::Gadgets, tutorial::kGadget));
    EXPECT_EQ(Choose(), std::pair(Types::Gadgets, tutorial::kGadget));
}

TEST_F(ContentUnlocked, AnOwnedCarHidesEveryLaterCar) {
    Progress::game().Stars = 0;
    std::vector<const CarsData::Car*> byStars;
    for (CarsData::Car& car : CarsData::Instance().Cars) {
        if (car.UnlockType == CarsData::Car::CarUnlockType::ByStars) {
            car.NeedStarsToUnlock = 1;
            byStars.push_back(&car);
        }
    }
    ASSERT_GE(byStars.size(), 2u);
    // One star reaches each of these cars but not bomb 3 or drone 2, which still ask 5, so only a
    // car can be chosen.
    Progress::game().Stars = 1;
    for (const CarsData::Car* car : byStars)
        Progress::cars().GetCarInfo(car->ID)->Buyed = false;
    Progress::cars().GetCarInfo(byStars[0]->ID)->Buyed = true;
    // The other cars have reached their stars too, but the first one, being owned, hides them.
    // This call must not mark any of them as announced.
    EXPECT_EQ(Choose(), std::pair(Types::none, 0));
    Progress::cars().GetCarInfo(byStars[0]->ID)->Buyed = false;
    EXPECT_EQ(Choose(), std::pair(Types::Cars, byStars[0]->ID));
}

} // namespace
} // namespace gm
