#include "lab/driver/campaign_outfit.h"

#include <algorithm>
#include <map>
#include <optional>

#include "content/levels/level_builder.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/garage/tier_upgrade.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "lab/driver/player_kit.h"
#include "lab/driver/save_presets.h"

namespace gm::lab {
namespace {

using SavedLevel = Progress::Levels::PackClass::LevelClass;

bool IsBuilt(const std::vector<std::string>& built, int pack, int level) {
    return std::ranges::find(built, fmt::format("{}_{}", pack, level)) != built.end();
}

// The last of a catalogue that these stars unlock, without paying real money; none when nothing is unlocked yet.
template <class Item>
const Item* LastUnlocked(const std::vector<Item>& items, int stars) {
    const Item* last = nullptr;
    for (const Item& item : items) {
        const bool isOpen = item.UnlockType == GadgetUnlockType::ByStars && item.NeedStarsToUnlock <= stars;
        if (isOpen && (!last || item.NeedStarsToUnlock >= last->NeedStarsToUnlock))
            last = &item;
    }
    return last;
}

void Own(Progress::AbstractGadget* item) {
    if (!item)
        return;
    item->Buyed = true;
    item->Locked = false;
}

// What a player has put by for the garage. Rubies are only the stages' rewards: those picked up in play are left out,
// so the purse runs a little behind a real player's. The resources are a cautious guess at a stage's drops: some ten
// kills, each leaving one or two pick-ups drawn from the level's list, which shares them with turbo and bombs.
struct Purse {
    static constexpr int kResourcesOfEachKindPerStage = 2;

    int Rubies = 0;
    int Resources = 0; // of each of the four kinds

    // Each kind is counted alike, so the dearest of the four decides.
    bool Pays(const CarsUpgrades::Car& line, int tier) {
        const int rubies = line.GetUpgradePrice_Currency(tier);
        const int resources = std::max({line.GetUpgradePrice_Alloy(tier), line.GetUpgradePrice_Chems(tier),
                                        line.GetUpgradePrice_Energycell(tier), line.GetUpgradePrice_Electronics(tier)});
        if (rubies > Rubies || resources > Resources)
            return false;
        Rubies -= rubies;
        Resources -= resources;
        return true;
    }
};

// The car driven on reaching the stage and its tiers, for a player who spends what they earn. The tiers go to the
// newest car a player holds, stage by stage in the line's order; the car driven is the stronger of that one and the one
// driven before, so that a new car waits in the garage until its tiers have caught up.
struct Driven {
    int Car = 0;
    int Tiers = 0;
};

Driven DrivenOnReaching(const CampaignStage& reached) {
    Purse purse;
    std::map<int, int> tiers; // of each car held
    Driven driven;
    const std::vector<CampaignStage> stages = CampaignStages();
    for (const CampaignStage& stage : stages) {
        if (stage.StarsBefore >= reached.StarsBefore)
            break;
        const auto* level = LevelsConfig::Instance().GetLevelInfo(stage.Pack, stage.Level);
        purse.Rubies += level ? level->Stages.at(stage.Stage).RewardCurrency : 0;
        purse.Resources += Purse::kResourcesOfEachKindPerStage;
        const CarsData::Car* car = NewestHeldCar(stage.StarsBefore + 1, stages);
        const int newest = car ? car->ID : 0;
        if (car && !tiers.contains(newest) && car->Price <= purse.Rubies) {
            purse.Rubies -= car->Price;
            tiers[newest] = 0;
        }
        tiers.try_emplace(driven.Car, 0);
        if (car && !tiers.contains(newest))
            continue; // saving up for it
        const int upgraded = tiers.contains(newest) ? newest : driven.Car;
        const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(upgraded);
        while (line && tiers[upgraded] < std::ssize(line->Upgrades) && purse.Pays(*line, tiers[upgraded]))
            ++tiers[upgraded];
        if (CarStrength(upgraded, tiers[upgraded]) > CarStrength(driven.Car, tiers[driven.Car]))
            driven.Car = upgraded;
        driven.Tiers = tiers[driven.Car];
    }
    return driven;
}

// Bought, and fitted to whatever slots the car's tiers have opened.
PlayerKit Outfit(int carId, int stars, int tiers) {
    PlayerKit kit{.Car = carId, .Tiers = tiers};
    if (const auto* gun = LastUnlocked(Gadgets_GunsConfig::Instance().Guns, stars)) {
        Own(Progress::gadgets().GetGun(gun->ID));
        kit.Gun = gun->ID;
    }
    if (const auto* drone = LastUnlocked(DronsConfig::Instance().Drones, stars)) {
        Own(Progress::drones().GetDron(drone->ID));
        kit.Drone = drone->ID;
    }
    if (const auto* ram = LastUnlocked(Gadgets_RamsConfig::Instance().Rams, stars)) {
        Own(Progress::gadgets().GetRam(ram->ID));
        kit.Ram = ram->ID;
    }
    GivePlayerKit(kit);
    if (const auto* bomb = LastUnlocked(Bombs_Config::Instance().Bombs, stars)) {
        Own(Progress::bombs().GetBomb(bomb->ID));
        Progress::cars().GetCarInfo(carId)->SetBomb(bomb->ID);
    }
    return kit;
}

void WinStagesBefore(const CampaignStage& reached) {
    for (const CampaignStage& stage : CampaignStages()) {
        if (stage.Pack == reached.Pack && stage.Level == reached.Level)
            break;
        SavedLevel* saved = Progress::levels().GetLevel(stage.Pack, stage.Level);
        const auto* configured = LevelsConfig::Instance().GetLevelInfo(stage.Pack, stage.Level);
        if (saved && configured)
            Complete(*saved, *configured);
        OpenLevelsAfter(stage.Pack, stage.Level);
    }
    if (SavedLevel* saved = Progress::levels().GetLevel(reached.Pack, reached.Level)) {
        saved->Locked = false;
        saved->StageCurrent = reached.Stage;
        saved->StarsCurrent = reached.Stage;
    }
    if (reached.Stage > 0) // its first stage is won
        OpenLevelsAfter(reached.Pack, reached.Level);
}

} // namespace

namespace {

// The stars a player holds once every stage of that level is won; none for a level outside the campaign.
std::optional<int> StarsAfterLevel(const std::vector<CampaignStage>& stages, int pack, int level) {
    std::optional<int> after;
    for (const CampaignStage& stage : stages) {
        if (stage.Pack == pack && stage.Level == level)
            after = stage.StarsBefore + 1;
    }
    return after;
}

// The stars at which a player holds the car for nothing: when the star lock opens, or when its level's boss is beaten.
std::optional<int> StarsToHold(const CarsData::Car& car, const std::vector<CampaignStage>& stages) {
    if (car.ComingSoon)
        return std::nullopt;
    if (car.UnlockType == CarsData::Car::CarUnlockType::ByStars)
        return car.NeedStarsToUnlock;
    if (car.UnlockType == CarsData::Car::CarUnlockType::ByMap)
        return StarsAfterLevel(stages, car.CarLockedOn_PackIndex, car.CarLockedOn_LevelIndex);
    return std::nullopt;
}

// What each slot for a gun, drone, ram or gadget adds to a car's fight, as a share of its own.
constexpr float kStrengthOfASlot = 0.1f;

} // namespace

float CarStrength(int carId, int tiers) {
    using Type = CarsUpgrades::Type;
    const CarsData::Car* car = CarsData::Instance().GetCarData(carId);
    const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(carId);
    if (!car || !line || car->HP.empty() || car->DamageEat.empty())
        return 0;
    const int hp = tier_upgrade::CountEffects(*line, Type::HP, tiers - 1);
    const int bite = tier_upgrade::CountEffects(*line, Type::DamageEat, tiers - 1);
    int slots = 0;
    for (const Type slot : {Type::GadgetSlotUnlock, Type::RamSlotUnlock, Type::TurretSlotUnlock, Type::DronSlotUnlock,
                            Type::BombSlotUnlock})
        slots += tier_upgrade::CountEffects(*line, slot, tiers - 1);
    return car->HP[tier_upgrade::ClampedIndex(hp, car->HP.size())] *
           car->DamageEat[tier_upgrade::ClampedIndex(bite, car->DamageEat.size())] * (1 + kStrengthOfASlot * slots);
}

const CarsData::Car* NewestHeldCar(int stars) {
    return NewestHeldCar(stars, CampaignStages());
}

const CarsData::Car* NewestHeldCar(int stars, const std::vector<CampaignStage>& stages) {
    const CarsData::Car* last = nullptr;
    std::optional<int> lastHeld;
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        const std::optional<int> held = StarsToHold(car, stages);
        if (held && *held <= stars && (!lastHeld || *held >= *lastHeld)) {
            last = &car;
            lastHeld = held;
        }
    }
    return last;
}

std::string CampaignStage::Name() const {
    return fmt::format("{}_{}:{}", Pack, Level, Stage);
}

std::vector<CampaignStage> CampaignStages() {
    std::vector<CampaignStage> stages;
    const std::vector<std::string> built = levels::LevelNames();
    int stars = 0;
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelsConfig::LevelClass& level : pack.Levels) {
            if (pack.Pack == 0 || !IsBuilt(built, pack.Pack, level.Level))
                continue;
            for (int stage = 0; stage < std::ssize(level.Stages); ++stage)
                stages.push_back({pack.Pack, level.Level, stage, stars++});
        }
    }
    return stages;
}

PlayerKit PrepareSaveAtStage(const CampaignStage& stage) {
    Progress::Game& game = Progress::game();
    SkipTutorial(game);
    WinStagesBefore(stage);
    game.Stars = std::max(game.Stars, stage.StarsBefore);
    const Driven driven = DrivenOnReaching(stage);
    const PlayerKit kit = Outfit(driven.Car, game.Stars, driven.Tiers);
    Progress::instance().Save();
    return kit;
}

} // namespace gm::lab
