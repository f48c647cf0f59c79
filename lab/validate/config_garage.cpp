// Rules on the cars, their upgrade lines and the equipment.

#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/config/preloader_config.h"
#include "gameplay/config/wired_items.h"
#include "gameplay/game/game.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

using Car = CarsData::Car;
using Unlock = Car::CarUnlockType;
using Effect = CarsUpgrades::Type;

// The ruby limit that NewPlayerCanPay applies. It is written here and not read from the
// configuration, so a change to what a new player owns has to be repeated here.
constexpr int kStartingRubies = 100;
constexpr int kTutorialStars = 2;

// The rules name these cars by id.
struct WiredCar {
    int Id;
    Unlock How;
    // Matters only for cars unlocked ByMap; the others leave it at none, and it is not compared
    // for them.
    Pool::Enemy Boss = Pool::Enemy::none;
};

// An entry here fixes both the id and the way in which the car is obtained. Changing either in the
// configuration makes the rule fail until this table follows.
constexpr WiredCar kWiredCars[] = {
    {wired::kFirstBossCar, Unlock::ByMap, Pool::Enemy::Car_Enemy_Boss_01},
    {wired::kSecondBossCar, Unlock::ByMap, Pool::Enemy::Car_Enemy_Boss_02},
    {wired::kThirdBossCar, Unlock::ByMap, Pool::Enemy::Car_Enemy_Boss_03},
    {4, Unlock::ByDailyBonus},
    {8, Unlock::ByWeekly},
    {5, Unlock::ByReal},
    {7, Unlock::ByReal},
    {10, Unlock::ByReal},
};

// A lock that points at no existing level gives none, which the caller also takes to mean a level
// without a boss. One comparison with none therefore covers both mistakes.
Pool::Enemy BossThatFrees(const Car& car) {
    const auto* level = FindLevel({car.CarLockedOn_PackIndex, car.CarLockedOn_LevelIndex});
    return level ? BossOf(*level) : Pool::Enemy::none;
}

void CheckHowCarsAreObtained(Session&) {
    const auto& cars = CarsData::Instance().Cars;
    RequireUnique(cars, &Car::ID, "Cars");
    const Car* starter = FindCar(wired::kStarterCar);
    // The comparison relies on the order of the enum: ByStars and the values before it are
    // accepted, and the last condition then rules out a price in stars.
    Require(starter && !starter->ComingSoon && starter->UnlockType <= Unlock::ByStars &&
                starter->NeedStarsToUnlock == 0,
            "car 0 must be free from the start");
    Require(FindFirst(cars, &Car::CardUpg_CanDropFromBox, true), "no car's cards drop from gift boxes");

    for (const WiredCar& wired : kWiredCars) {
        const Car* car = FindCar(wired.Id);
        // Stops here for a car that is missing or obtained in another way, since the next check
        // reads the car through this pointer.
        if (!Require(car && car->UnlockType == wired.How, "car {} must be {}", wired.Id, EnumName(wired.How)))
            continue;
        if (wired.How == Unlock::ByMap)
            Require(BossThatFrees(*car) == wired.Boss, "{} must be locked on a level of {}", car->Name,
                    EnumName(wired.Boss));
    }

    // Starts at the largest int so that the first star car in the list passes, whatever it costs.
    int starsOfEarlierCar = std::numeric_limits<int>::max();
    for (const Car& car : cars) {
        if (car.UnlockType == Unlock::ByMap)
            Require(BossThatFrees(car) != Pool::Enemy::none, "{} is locked on a level without a boss", car.Name);
        if (car.UnlockType != Unlock::ByStars)
            continue;
        // Star cars must be listed from dearest to cheapest, with no ties: 30, 20, 10 passes,
        // while in 10, 20 the second car fails. Cars with another unlock type may stand between
        // them.
        Require(car.NeedStarsToUnlock < starsOfEarlierCar,
                "the map never announces {}: a star car listed before it is owned by then", car.Name);
        // Updated after a failure too, so a car is measured against the star car just before it:
        // in 10, 20, 15 only the 20 is reported.
        starsOfEarlierCar = car.NeedStarsToUnlock;
    }
}

// Compares the value lists of a car with its upgrade line. CheckUpgradeLines calls it once it
// knows that the line exists and is not empty.
void CheckStats(const Car& car, const CarsUpgrades::Car& line) {
    // The pairs hold references to the car's own lists, so they must not outlive the car.
    const std::pair<Effect, const std::vector<float>&> stats[] = {
        {Effect::HP, car.HP},       {Effect::DamageEat, car.DamageEat}, {Effect::Speed, car.Speed},
        {Effect::Turbo, car.Turbo}, {Effect::Turn, car.Turn},           {Effect::Stabilize, car.StabilizeMultiplier},
    };
    for (const auto& [effect, values] : stats) {
        // One value more than there are upgrades, because the first is the value before any
        // upgrade: a line with 4 HP upgrades needs 5 values of HP.
        const int wanted = line.GetCountUpgradesByType(effect) + 1;
        Require(std::ssize(values) == wanted, "{} needs {} values of {}", car.Name, wanted, EnumName(effect));
        Require(std::ranges::all_of(values, [](float value) { return value > 0; }), "{}: {} must stay above 0",
                car.Name, EnumName(effect));
    }
    // Equal neighbours count as sorted, so 100, 100, 120 passes as rising and a level Turbo passes
    // as falling. Turn and StabilizeMultiplier have no order to keep; they are held just to their
    // count and to being above 0.
    const bool rise =
        std::ranges::is_sorted(car.HP) && std::ranges::is_sorted(car.DamageEat) && std::ranges::is_sorted(car.Speed);
    Require(rise && std::ranges::is_sorted(car.Turbo, std::greater{}),
            "{}: HP, DamageEat and Speed must rise, and Turbo fall", car.Name);
}

void CheckUpgradeLines(Session&) {
    const auto& lines = CarsUpgrades::instance().Cars;
    for (const Car& car : CarsData::Instance().Cars) {
        Require(FindFirst(PreloaderConfig::instance().PlayerCars, &PreloaderConfig::Car::ID, car.ID),
                "{} has no model for the loading screen", car.Name);
        const auto* line = FindFirst(lines, &CarsUpgrades::Car::ID, car.ID);
        // This also protects the next check: if there were no lines at all, none would be found
        // here, and lines[0] would not be reached.
        if (!Require(line && !line->Upgrades.empty(), "{} has no upgrade line", car.Name))
            continue;
        // The first line in the list is the measure. If that one is the odd one out, the other
        // cars are the ones reported.
        Require(line->Upgrades.size() == lines[0].Upgrades.size(), "{} must have as many tiers as the other cars",
                car.Name);
        // The index counts from 0, so with 5 tiers the highest that passes is 4.
        Require(car.showCarPackOnUpgIndex < std::ssize(line->Upgrades), "{}: showCarPackOnUpgIndex is past its line",
                car.Name);
        CheckStats(car, *line);
    }
}

// Rubies may be spent up to the limit, so 100 passes and 101 does not. The other four resources
// must add up to nothing, as a new player is taken to have none of them.
bool NewPlayerCanPay(const Prices& price) {
    return price.Ruby <= kStartingRubies && price.Alloy + price.Chems + price.Electronics + price.Energycell == 0;
}

void CheckTutorialPurchases(Session&) {
    // A starter without a line is passed over here, because CheckUpgradeLines reports a car that
    // has none.
    if (const auto* line = CarsUpgrades::instance().GetCarUpgrades(wired::kStarterCar)) {
        Require(NewPlayerCanPay(line->GetUpgradePrices(0)), "a new player cannot pay the starter's first tier");
        Require(std::ranges::count(line->GetUpgrade(0), Effect::GadgetSlotUnlock) > 0,
                "the starter's first tier must open a gadget slot");
    }
    if (const auto* gadget = Gadgets_Config::Instance().GetGadgetByID(tutorial::kGadget)) {
        // Unlike a gadget that is not found, which skips the block, a gadget without a first level
        // fails: it has no price to pay.
        const Prices* price = gadget->GetUpgradeByLevel(0);
        Require(price && NewPlayerCanPay(*price) && gadget->NeedStarsToUnlock <= kTutorialStars,
                "a new player cannot buy the tutorial's gadget");
    }
}

// The ids run from 1 in list order, at least up to the premium item that the shop names by id.
template <class Item>
void CheckCatalogue(const std::vector<Item>& items, std::string_view what, int premiumId) {
    // Shared by guns, rams and drones. The check on levels is compiled only for item types that
    // have an Upgrades member, so a type without one can still use this template.
    for (int index = 0; index < std::ssize(items); ++index) {
        const Item& item = items[index];
        // Index 0 must hold id 1, index 1 id 2 and so on, which rules out gaps and duplicates in
        // one comparison.
        Require(item.ID == index + 1, "{}: {} must have the id {}", what, item.Name, index + 1);
        // The garage sells no further levels, yet lights its marker for one that is affordable.
        if constexpr (requires { item.Upgrades; })
            Require(item.Upgrades.size() == 1, "{}: {} must have exactly one level", what, item.Name);
    }
    const Item* premium = FindFirst(items, &Item::ID, premiumId);
    Require(premium && premium->UnlockType == GadgetUnlockType::ByReal, "{}: id {} must be premium", what, premiumId);
}

void CheckGadgets(Session&) {
    const auto gadgets = Gadgets_Config::Instance().GetListAbstractGadgets();
    for (int index = 0; index < std::ssize(gadgets); ++index) {
        const Gadgets_Config::Gadget& gadget = *gadgets[index];
        Require(gadget.ID == index + 1, "{} must have the id {}", gadget.Name, index + 1);
        // Levels count from 0, so exactly one level means that level 0 is found and level 1 is
        // not.
        Require(gadget.GetUpgradeByLevel(0) && !gadget.GetUpgradeByLevel(1), "{} must have exactly one level",
                gadget.Name);
        // The Index values may come in any order, but 0 up to the count less one must all be
        // present. As there are as many gadgets as values, none can then appear twice.
        Require(FindFirst(gadgets, &Gadgets_Config::Gadget::Index, index), "no gadget has the Index {}", index);
    }
}

void CheckWeapons(Session&) {
    const auto& guns = Gadgets_GunsConfig::Instance().Guns;
    CheckCatalogue(guns, "Guns", 9);
    for (const auto& gun : guns) {
        for (const auto& level : gun.Upgrades)
            Require(level.BulletType != Pool::BulletType::none && level.ShootingRadius > 0,
                    "{} needs a BulletType and a ShootingRadius", gun.Name);
    }

    CheckCatalogue(Gadgets_RamsConfig::Instance().Rams, "Rams", 8);
    CheckCatalogue(DronsConfig::Instance().Drones, "Drones", 7);
    Require(DronsConfig::Instance().Drones.size() >= 8, "the test room expects drones 1 to 8");

    // Bombs keep their pool kind's value as their id, so a later kind comes after a gap.
    const auto& bombs = Bombs_Config::Instance().Bombs;
    // Bombs do not go through CheckCatalogue, whose ids have to run without gaps, so the premium
    // one is looked up here.
    const auto* blackHole = FindFirst(bombs, &Bombs_Config::Bomb::ID, 7);
    Require(blackHole && blackHole->UnlockType == GadgetUnlockType::ByReal, "Bombs: id 7 must be premium");
    for (int index = 0; index < std::ssize(bombs); ++index) {
        const auto& bomb = bombs[index];
        Require(bomb.ID == static_cast<int>(bomb.type) && Pool::IsPlayersBomb(bomb.type),
                "{}: the pool finds a bomb by its id, which must be the value of a player's kind", bomb.Name);
        // The first bomb has none before it, and testing for index 0 first keeps the lookup inside
        // the list. Ids that rise strictly are also unique.
        Require(index == 0 || bomb.ID > bombs[index - 1].ID, "Bombs: {} must come after the bomb before it", bomb.Name);
    }
}

// Wraps the game's own check in the form that a rule needs; the session is not used.
void RunGamesOwnCheck(Session&) {
    Game::Instance().CheckValidData();
}

// The registry sorts by name, so the order of these lines has no effect, and the shared prefix
// keeps the config rules together.
const Registered<Rule> kObtained("config/car-unlocks", {CheckHowCarsAreObtained});
const Registered<Rule> kLines("config/car-upgrades", {CheckUpgradeLines});
const Registered<Rule> kTutorial("config/tutorial-purchases", {CheckTutorialPurchases});
const Registered<Rule> kGadgets("config/gadgets", {CheckGadgets});
const Registered<Rule> kWeapons("config/weapons", {CheckWeapons});
const Registered<Rule> kValidData("config/valid-data", {RunGamesOwnCheck});

} // namespace
} // namespace gm::lab
