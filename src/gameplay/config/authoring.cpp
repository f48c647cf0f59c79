// Operations for tools and tests that edit the configuration. The game itself calls none of them.

#include "gameplay/config/cars_upgrades.h"

#include "gameplay/config/enemies_config.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/levels_config.h"

namespace gm {
namespace {

// Does nothing on an empty list, where pop_back would be undefined. The Remove methods below
// without an index rely on this.
template <class T>
void RemoveLast(std::vector<T>& list) {
    if (!list.empty())
        list.pop_back();
}

// An index outside the list, such as -1 or the size itself, is ignored. Later entries move down by
// one, so indexes held by a caller go stale.
template <class T>
void RemoveAt(std::vector<T>& list, int index) {
    if (index >= 0 && index < std::ssize(list))
        list.erase(list.begin() + index);
}

} // namespace

void LevelsConfig::AddPack() {
    // Packs are numbered from 0, so the size is read before the pack is added: with three packs
    // present the new one gets 3.
    const int number = static_cast<int>(Packs.size());
    Packs.emplace_back().Pack = number;
}

void LevelsConfig::LevelsPack::AddLevel() {
    LevelClass& level = Levels.emplace_back();
    // Levels are numbered from 1, unlike packs, so the size is read after the level is added: the
    // third level gets 3. It also starts with one stage.
    level.Level = static_cast<int>(Levels.size());
    level.AddStage();
}

// Taking the last pack leaves the numbers of the others in step with their positions.
void LevelsConfig::RemovePack() {
    RemoveLast(Packs);
}

void LevelsConfig::LevelsPack::RemoveLevel() {
    RemoveLast(Levels);
}

void LevelsConfig::LevelClass::AddStage() {
    Stages.emplace_back();
}

void LevelsConfig::LevelClass::RemoveStages() {
    RemoveLast(Stages);
}

void LevelsConfig::LevelClass::RemoveStagesByIndex(int index) {
    RemoveAt(Stages, index);
}

void LevelsConfig::LevelClass::AddResource() {
    ResourcesList.emplace_back();
}

void LevelsConfig::LevelClass::RemoveResource() {
    RemoveLast(ResourcesList);
}

void LevelsConfig::LevelClass::AddWave() {
    Waves.emplace_back();
}

void LevelsConfig::LevelClass::RemoveWave() {
    RemoveLast(Waves);
}

void LevelsConfig::Stage::AddMission() {
    Missions.emplace_back();
}

void LevelsConfig::Stage::RemoveMission() {
    RemoveLast(Missions);
}

void LevelsConfig::Stage::RemoveMissionByIndex(int index) {
    RemoveAt(Missions, index);
}

void LevelsConfig::Wave::AddEnemy() {
    Enemies.emplace_back();
}

void LevelsConfig::Wave::RemoveEnemy() {
    RemoveLast(Enemies);
}

void LevelsConfig::Wave::RemoveByIndex(int index) {
    RemoveAt(Enemies, index);
}

// The id is a position in enemiesData, not an EnemyData::id: 0 removes the first entry whatever
// its id.
void EnemiesConfig::RemoveEnemyById(int id) {
    RemoveAt(enemiesData, id);
}

// The new car has ID -1, a price multiplier of 1 and no tiers, so it needs an ID before
// GetCarUpgrades can tell it apart.
void CarsUpgrades::AddCar() {
    Cars.emplace_back();
}

void CarsUpgrades::RemoveCar() {
    RemoveLast(Cars);
}

void CarsUpgrades::Car::AddUpdrateLevel() {
    Upgrades.emplace_back();
}

void CarsUpgrades::Car::RemoveUpdrateLevel() {
    RemoveLast(Upgrades);
}

// The added entry is Type::none. A new tier already holds one such entry, so the first call makes
// two.
void CarsUpgrades::Car::Upgrade::AddUpdrateToList() {
    List.emplace_back();
}

void CarsUpgrades::Car::Upgrade::RemoveLastFromList() {
    RemoveLast(List);
}

// As with enemies, the id is a position in the list, and so it is for a drone's upgrades below.
void DronsConfig::RemoveDroneById(int id) {
    RemoveAt(Drones, id);
}

void DronsConfig::Dron::RemoveUpgradeById(int id) {
    RemoveAt(Upgrades, id);
}

} // namespace gm
