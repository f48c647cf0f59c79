// The game manager's check of the configuration against itself and against the cars' templates.

#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"

namespace gm {
namespace {

using Upgrade = CarsUpgrades::Type;

// The tutorial waits for the first gift box to unlock.
constexpr float kLongestFirstPickLock = 0.011f;

template <class... Args>
bool Report(fmt::format_string<Args...> breach, Args&&... args) {
    Log::Error("[CheckCorrectData] {}", fmt::format(breach, std::forward<Args>(args)...));
    return false;
}

bool CheckPickLockTimes() {
    const std::vector<float>& times = GameConstants::instance().LevelsTimePickLocking;
    if (times.empty())
        return Report("countLevelsTimePickLocking == 0");
    return times.front() < kLongestFirstPickLock || Report("LevelsTimePickLocking[0] != 0.01");
}

bool CheckUpgradeLine(const CarsUpgrades::Car& line) {
    const CarsData::Car* car = CarsData::Instance().GetCarData(line.ID);
    if (!car)
        return false;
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

bool CheckCarTemplates() {
    Unbuilt("Game::CheckValidData: the cars' templates");
    return true;
}

} // namespace

bool Game::CheckValidData() const {
    bool isValid = CheckPickLockTimes();
    isValid &= std::ranges::all_of(CarsUpgrades::instance().Cars, CheckUpgradeLine);
    isValid &= CheckCarTemplates();
    return isValid;
}

} // namespace gm
