#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "gameplay/game/pool.h"
#include "gameplay/level/missions_level.h"
#include "gameplay/level/resources_collectibles_controller.h"
#include "gameplay/save/weighted_probability.h"

namespace gm {

// The campaign: packs of levels, each with its locks, stages, waves and drops.
struct LevelsConfig {
    struct PackAndLevel {
        int Pack = 0;
        int Level = 0;

        GM_MEMBERS(Pack, Level);

        bool operator==(const PackAndLevel&) const = default;
    };

    struct Mission {
        Missions_Level::Type MissionType = Missions_Level::Type::none;
        float TargetCount = 0;
        float TimerForMissionButtonToFinish = 0; // seconds from the button to the finish
        float TimeToArrow = 90;                  // seconds before a button mission shows its arrow
        bool NeedArrowForMissionButtonToButton = false;
        bool NeedArrowForMissionButtonToFinish = false;
        Pool::Enemy BossType = Pool::Enemy::none;

        GM_MEMBERS(MissionType, TargetCount, TimerForMissionButtonToFinish, TimeToArrow,
                   NeedArrowForMissionButtonToButton, NeedArrowForMissionButtonToFinish, BossType);
    };

    struct Stage {
        using Mission = LevelsConfig::Mission;

        bool GenerationInfinitely = false;
        int MaxEnemyOnStage = 2;
        int RewardCurrency = 0;
        std::vector<Mission> Missions = std::vector<Mission>(1);

        GM_MEMBERS(GenerationInfinitely, MaxEnemyOnStage, RewardCurrency, Missions);

        const Mission& GetMission(int index) const { return Missions.at(index); }
        const Mission* GetMissionByType(Missions_Level::Type type) const;

        void AddMission();
        void RemoveMission();
        void RemoveMissionByIndex(int index);
    };

    struct Wave {
        struct Enemy {
            Pool::Enemy Type = Pool::Enemy::none;
            int Percent = 0; // a weight: the entries need not add up to 100
            bool IsHaveGun = false;

            GM_MEMBERS(Type, Percent, IsHaveGun);
        };

        int SecToStartWave = 5;
        float SecToNextCar_inWave = 1;
        int EnemyCount = 1;
        int PointIndex = 0; // -1 the gate nearest to the player, 0 any gate, else the gate of that number
        std::vector<Enemy> Enemies;

        GM_MEMBERS(SecToStartWave, SecToNextCar_inWave, EnemyCount, PointIndex, Enemies);

        void AddEnemy();
        void RemoveEnemy();
        void RemoveByIndex(int index);
    };

    struct Resource {
        ResourcesCollectibles_Controller::Type ResourceType = ResourcesCollectibles_Controller::Type::none;
        int percent = 0;

        GM_MEMBERS(ResourceType, percent);

        WeightedProbability::TypeWeight TypeWeight() const;
        // The share of the drops, scaled by the current deficit or surplus.
        float Percent() const;
    };

    struct LevelClass {
        using LevelToOpen = PackAndLevel;
        using Stage = LevelsConfig::Stage;
        using Wave = LevelsConfig::Wave;
        using Resource = LevelsConfig::Resource;

        int RocketPartID = -1;
        int Level = 0;
        bool IsLocked_ComingSoon = false;
        std::vector<LevelToOpen> LevelsToOpen; // opened by the first win of the first stage
        int StarsToOpen = 0;
        int BlockLevelID = -1;
        int GoldKeyToUnlockLevel = 0;
        int SilverKeyToUnlockLevel = 0;
        int MaxEnemyOnLevel = 7;
        std::vector<Stage> Stages;
        std::vector<Wave> Waves; // the last one repeats
        // Chances in percent that a smashed object, a dead civil car and a dead enemy drop a resource.
        float ObjectsPercent = 10;
        float CivilsPercent = 50;
        float EnemiesPercent = 100;
        std::vector<Resource> ResourcesList;

        GM_MEMBERS(RocketPartID, Level, IsLocked_ComingSoon, LevelsToOpen, StarsToOpen, BlockLevelID,
                   GoldKeyToUnlockLevel, SilverKeyToUnlockLevel, MaxEnemyOnLevel, Stages, Waves, ObjectsPercent,
                   CivilsPercent, EnemiesPercent, ResourcesList);

        // The stage to play: the one at `index`, or the box hunt while the map's gift box lies on this level.
        const Stage& GetStage(int index, int pack) const;

        void AddStage();
        void RemoveStages();
        void RemoveStagesByIndex(int index);
        void AddResource();
        void RemoveResource();
        void AddWave();
        void RemoveWave();

    private:
        mutable Stage _boxHunt;
    };

    struct LevelsPack {
        using LevelClass = LevelsConfig::LevelClass;

        std::string Name; // text key of the location
        int Pack = 0;
        std::vector<LevelClass> Levels;

        GM_MEMBERS(Name, Pack, Levels);

        void AddLevel();
        void RemoveLevel();
    };

    int LooseGame_RewardPercent = 20;
    int GiftBoxCount_MastActivateOnMap = 1; // queued boxes from which the pause between map boxes applies
    int BoxOnMap_StarsToStart = 3;
    int BoxOnMap_LifeTime_Hour = 2;
    int BoxOnMap_ToNext_Hour = 4;
    int BoxOnMap_Percent_Gold = 30;
    int BoxOnMap_Percent_Silver = 70;
    std::vector<LevelsPack> Packs;

    GM_MEMBERS(LooseGame_RewardPercent, GiftBoxCount_MastActivateOnMap, BoxOnMap_StarsToStart, BoxOnMap_LifeTime_Hour,
               BoxOnMap_ToNext_Hour, BoxOnMap_Percent_Gold, BoxOnMap_Percent_Silver, Packs);

    static LevelsConfig& Instance();

    // These log an error and give null, or (0, 0), when there is no such entry.
    const LevelsPack* GetPack(int pack) const;
    const LevelClass* GetLevel(const LevelsPack& pack, int level) const;
    const LevelClass* GetLevelInfo(int packNum, int levelNum) const;
    PackAndLevel GetPackLevelsByRocketPartID(int id) const;
    PackAndLevel GetPackAndLevelByBlockedId(int blockerId) const;

    std::vector<PackAndLevel> GetPackLevelsWhichOpenedPackLevel(int pack, int level) const;

    void AddPack();
    void RemovePack();

private:
    static constexpr const char* ISNSettingsAssetName = "Levels_Config";
};

} // namespace gm
