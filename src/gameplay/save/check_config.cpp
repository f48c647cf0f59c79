// Fits the save to the configuration at every start: an update may have added levels, days or slots, and a save
// from elsewhere may point outside what this version has.

#include <algorithm>

#include "gameplay/config/block_levels.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/daily_bonus_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/config/rocket_parts_config.h"
#include "gameplay/config/weekly_missions_config.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/save/progress_weekly_mission.h"
#include "gameplay/save/purse_counter.h"

namespace gm {
namespace {

constexpr int kStarterBomb = 1;

int ClampIndex(int index, std::size_t count) {
    return std::max(0, std::min(index, static_cast<int>(count) - 1));
}

const CarsData::Car* FindConfiguredCar(int id) {
    const auto& cars = CarsData::Instance().Cars;
    const auto found = std::ranges::find(cars, id, &CarsData::Car::ID);
    return found == cars.end() ? nullptr : &*found;
}

// An entry that this version has no car for is left as it is: a later version may know it again.
void FitCars(Progress::Game& game) {
    Progress::cars().GetCarInfo(wired::kStarterCar)->Buyed = true;
    for (Progress::Cars::Car& car : Progress::cars().List) {
        const CarsData::Car* configured = FindConfiguredCar(car.ID);
        if (!configured)
            continue;
        car.GetRams().Truncate(configured->RamsSlotsNum);
        car.GetDrones().Truncate(configured->DronesSlotsNum);
        car.GetGadgets().Truncate(configured->GadgetsSlotsNum);
        car.GetGuns().Truncate(configured->TurretsSlotsNum);
    }
    if (!FindConfiguredCar(game.CurrentCarId))
        game.CurrentCarId = wired::kStarterCar;
}

void GiveStarterBomb() {
    Progress::Bombs::Bomb* bomb = Progress::bombs().GetBomb(kStarterBomb);
    bomb->Buyed = true;
    bomb->IsShowedMarkerNewHighLight = true;
}

void FitPack(Progress::Levels::PackClass& pack, const LevelsConfig::LevelsPack& configured) {
    for (std::size_t i = 0; i < configured.Levels.size(); ++i) {
        if (i == pack.Levels.size())
            pack.Levels.push_back({.Level = configured.Levels[i].Level});
        // Back to the last stage there is, not one past it: a stage count of its own would stand for a stage that the
        // briefing cannot show.
        int& stage = pack.Levels[i].StageCurrent;
        stage = ClampIndex(stage, configured.Levels[i].Stages.size());
    }
}

void FitLevels(Progress::Levels& levels) {
    const auto& packs = LevelsConfig::Instance().Packs;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        if (i == levels.Packs.size())
            levels.Packs.push_back({.Pack = packs[i].Pack, .Levels = {}});
        FitPack(levels.Packs[i], packs[i]);
    }
    for (const auto& block : BlockLevels::Instance().LevelsBlockers) {
        if (!levels.GetLockedBlockByID(block.ID))
            levels.LockedBlocks.push_back({.ID = block.ID});
    }
    if (auto* first = levels.GetLevel(1, 1))
        first->Locked = false;
}

void FitWeekEndReward() {
    int& index = Progress::weeklyMission().WeekEndReward_Index;
    index = ClampIndex(index, WeeklyMissionsConfig::instance().LastRewardsLine.size());
}

void FitDailyBonus(Progress::Game& game) {
    int dayNumber = 0;
    for (const auto& configured : DailyBonusConfig::Instance().DailyBonusesList) {
        Progress::DailyBonusArr* day = game.GetProgressDailyBonusArrByDayNumber(++dayNumber);
        if (!day)
            day = &game.DailyBonusArrs_Indexes.push_back({.DayNumber = dayNumber});
        day->CurrentIndexBonus = ClampIndex(day->CurrentIndexBonus, configured.ListProgressiveDailyBonuses.size());
    }
    game.DaysCollected_DailyBonus = std::clamp(game.DaysCollected_DailyBonus, -1, dayNumber);
}

// Past the list of pick-lock times every count means the same, the box's own time; a count far past it would overflow.
void FitPickLockCounter(int& counter) {
    const auto times = std::ssize(GameConstants::instance().LevelsTimePickLocking);
    counter = std::clamp(counter, -1, static_cast<int>(times));
}

void AddRocketParts(Progress::Game& game) {
    for (const auto& part : RocketPartsConfig::instance().Parts) {
        if (!game.GetRocketPart(part.ID, true))
            game.RocketParts.push_back({.ID = part.ID});
    }
}

void FitWeights(WeightedProbability& weights) {
    using TypeWeight = WeightedProbability::TypeWeight;
    bool mustRestart = std::ranges::any_of(weights.weightedProbabilitiesDatas, [](const auto& data) {
        return !std::isfinite(data.DynamicWeightedProbability());
    });
    for (const TypeWeight type : EnumValues<TypeWeight>()) {
        if (type == TypeWeight::none || weights.GetDataByType(type))
            continue;
        weights.weightedProbabilitiesDatas.push_back({.type = type});
        mustRestart = true;
    }
    weights.ReInitStaticWeights();
    if (mustRestart)
        weights.SetDynamicByStatic();
}

// An edited or damaged save may hold a debt, which no price check expects.
void FitBalances(Progress::Game& game) {
    for (const PurseCounter counter : EnumValues<PurseCounter>())
        Count(game, counter) = std::max(Count(game, counter), 0);
}

} // namespace

void Progress::Game::CheckConfig() {
    FitBalances(*this);
    FitCars(*this);
    GiveStarterBomb();
    FitLevels(levels());
    FitWeekEndReward();
    FitDailyBonus(*this);
    AddRocketParts(*this);
    FitWeights(weightedProbability);
    FitPickLockCounter(LevelTimePickLockingGiftBox);
}

} // namespace gm
