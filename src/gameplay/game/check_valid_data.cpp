// The game manager's check of the configuration against itself and against the cars' templates.

#include "engine/scene/template.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {
namespace {

using Upgrade = CarsUpgrades::Type;

// The tutorial waits for the first gift box to unlock.
constexpr float kLongestFirstPickLock = 0.011f;

// Always returns false, so that a check can end in "condition || Report(...)" and log only when
// the condition fails.
template <class... Args>
bool Report(fmt::format_string<Args...> breach, Args&&... args) {
    Log::Error("[CheckCorrectData] {}", fmt::format(breach, std::forward<Args>(args)...));
    return false;
}

bool CheckPickLockTimes() {
    const std::vector<float>& times = GameConstants::instance().LevelsTimePickLocking;
    // Must come before the reading of the first element, which an empty list doesn't have.
    if (times.empty())
        return Report("countLevelsTimePickLocking == 0");
    // The limit sits a little above 0.01 to leave room for rounding: 0.01 passes, 0.02 is
    // reported.
    return times.front() < kLongestFirstPickLock || Report("LevelsTimePickLocking[0] != 0.01");
}

// Compares the number of upgrades on sale for a car with what the car's own data can take. The
// first kind that differs ends the check, so one run names one mismatch at most.
bool CheckUpgradeLine(const CarsUpgrades::Car& line) {
    const CarsData::Car* car = CarsData::Instance().GetCarData(line.ID);
    if (!car)
        return false;
    // The first value of a stat is the car's own before any upgrade, and each further one needs an
    // upgrade: five HP values call for four HP upgrades. An empty stat gives -1. Slots are
    // compared by their plain number.
    const auto steps = [](const std::vector<float>& stat) { return static_cast<int>(stat.size()) - 1; };
    const std::pair<Upgrade, int> expectedCounts[] = {
        {Upgrade::HP, steps(car->HP)},
        {Upgrade::DamageEat, steps(car->DamageEat)},
        {Upgrade::Speed, steps(car->Speed)},
        {Upgrade::Turbo, steps(car->Turbo)},
        {Upgrade::GadgetSlotUnlock, car->GadgetsSlotsNum},
        {Upgrade::DronSlotUnlock, car->DronesSlotsNum},
        {Upgrade::TurretSlotUnlock, car->TurretsSlotsNum},
        {Upgrade::RamSlotUnlock, car->RamsSlotsNum},
    };
    for (const auto& [kind, count] : expectedCounts) {
        if (line.GetCountUpgradesByType(kind) != count)
            return Report("{} Count {} in CarsUpgrades(Config) not equals in  CarsData(Config) ", car->Name,
                          EnumName(kind));
    }
    return true;
}

// The template may carry more mounts than the configuration uses, but not fewer. A missing gadget
// component or turret platform counts as zero places, which suits only a car with no such slots.
// Inactive children are included because the whole car stands below an inactive node.
bool CheckMounts(const CarsData::Car& car, const Car_Player& player) {
    const auto gadgets = player.node().GetInChildren<Car_Player_Gadgets>(Include::Inactive);
    const auto turret = player.node().GetInChildren<Gun_RotatePlatform>(Include::Inactive);
    const std::pair<Upgrade, bool> hasEnough[] = {
        {Upgrade::DronSlotUnlock, std::ssize(player.DronPoints) >= car.DronesSlotsNum},
        {Upgrade::GadgetSlotUnlock, (gadgets ? std::ssize(gadgets->Gadgets) : 0) >= car.GadgetsSlotsNum},
        {Upgrade::TurretSlotUnlock, (turret ? std::ssize(turret->Guns) : 0) >= car.TurretsSlotsNum},
    };
    for (const auto& [kind, isEnough] : hasEnough) {
        if (!isEnough)
            return Report("{} Count {} on the car's template does not match CarsData(Config)", car.Name,
                          EnumName(kind));
    }
    const bool hasRamConnectors = player.Ram_Connector_L && player.Ram_Connector_R;
    // Rams need both connectors, left and right, however many ram slots there are; a car without
    // ram slots needs neither.
    return car.RamsSlotsNum <= 0 || hasRamConnectors || Report("Ram Connector == null Reference{}", car.Name);
}

// Both lists are gone through even when the first has a gap, so each can be reported in the same
// run. An empty list passes.
bool CheckScraps(const CarsData::Car& car, const Car_Player& player) {
    const auto isSet = [](const auto& entry) { return bool(entry); };
    bool isValid = std::ranges::all_of(player.Scraps, isSet) || Report("lost car scrap  - {}", car.Name);
    isValid &= std::ranges::all_of(player.Scraps_ListOff, isSet) || Report("lost Scraps_ListOff  - {}", car.Name);
    return isValid;
}

// Built below an inactive node, a car never wakes.
Ref<Car_Player> BuildCar(const CarsData::Car& car, Node& bench) {
    const Template recipe = Templates::Load(car.Patch);
    // Null is returned both for a missing template and for one without the player's component; the
    // caller counts either as a failure.
    if (!recipe) {
        Log::Warning("[CheckCorrectData] {} has no template {}", car.Name, car.Patch);
        return nullptr;
    }
    const Ref<Car_Player> player = recipe.Instantiate(bench).Get<Car_Player>();
    if (!player)
        Report("the template {} is no player's car", car.Patch);
    return player;
}

bool CheckCarTemplates() {
    Node& bench = Node::Create("cars under inspection");
    // The bench has to be inactive before the first car is built on it, or that car would wake and
    // start to act.
    bench.SetActive(false);
    // Asking for the removal up front covers the early return below as well, and the bench stays
    // usable through the loop because the removal is deferred. The cars go with it, being its
    // children.
    bench.Destroy(); // at the end of the frame
    bool isValid = true;
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        const Ref<Car_Player> player = BuildCar(car, bench);
        // Wrong mounts end the inspection at once, while a missing template or scrap only marks
        // the result and lets the next cars be looked at.
        if (player && !CheckMounts(car, *player))
            return false;
        isValid &= player && CheckScraps(car, *player);
    }
    return isValid;
}

} // namespace

// The results are joined with &=, which unlike && runs each check even after a failure, so one run
// can report breaches from all three.
bool Game::CheckValidData() const {
    bool isValid = CheckPickLockTimes();
    isValid &= std::ranges::all_of(CarsUpgrades::instance().Cars, CheckUpgradeLine);
    isValid &= CheckCarTemplates();
    return isValid;
}

} // namespace gm
