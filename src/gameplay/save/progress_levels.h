#pragma once

#include "engine/core/date_time.h"
#include "engine/core/record.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/save/progress.h"
#include "gameplay/save/stable_list.h"

namespace gm {

// The state of the map. Packs and levels match the level configuration by position.
struct Progress::Levels {
    struct PackClass {
        struct LevelClass {
            int Level = 0;
            bool Locked = true; // only how the map shows it: IsUnlockedLevel decides whether it may be played
            bool InUnLockedByCheat = false;
            bool Complate = false;      // every stage was won once
            bool LevelNextAnim = false; // the map has yet to show the completion
            bool IsUnlockedByKey = false;
            bool IsKilledBoss = false;
            bool IsSecretComplete = false;
            int StageCurrent = 0;       // index of the stage to play next
            int StageMax = 0;           // number of stages, once complete
            bool StageNextAnim = false; // the map has yet to show the stage just won
            int StarsCurrent = 0;
            bool IsProgressAnimated = true;
            bool IsAnimatedLastStage = false;
            bool isShowedPanelNextLevel = false;

            GM_MEMBERS(Level, Locked, InUnLockedByCheat, Complate, LevelNextAnim, IsUnlockedByKey, IsKilledBoss,
                       IsSecretComplete, StageCurrent, StageMax, StageNextAnim, StarsCurrent, IsProgressAnimated,
                       IsAnimatedLastStage, isShowedPanelNextLevel);

            int GetStageToPlay() const { return StageCurrent; }
        };

        int Pack = 0;
        StableList<LevelClass> Levels;

        GM_MEMBERS(Pack, Levels);
    };

    // A road block.
    struct LockedBlock {
        int ID = 0;
        bool IsUnlocked = false;

        GM_MEMBERS(ID, IsUnlocked);
    };

    struct UFOInMap {
        int ID = 0;
        bool isAnimaited = false; // the map has shown it leave

        GM_MEMBERS(ID, isAnimaited);
    };

    StableList<PackClass> Packs;
    StableList<LockedBlock> LockedBlocks;
    StableList<UFOInMap> UFOsInMap;
    int LastLoad_Pack = 1;
    int LastLoad_Level = 1;

    // The gift box lying on the map; pack 0 means none.
    int BoxOnLevel_Pack = 0;
    int BoxOnLevel_Level = 0;
    int BoxOnLevel_Pack_Last = 0;
    int BoxOnLevel_Level_Last = 0;
    GiftBoxesConfig::GiftBox::GiftBox_Type BoxOnLevel_Type = GiftBoxesConfig::GiftBox::GiftBox_Type::Golden;
    bool BoxOnLevel_Active = false;
    bool BoxOnLevel_AnimationNeedShow = false;
    DateTime BoxOnLevel_StartTime;

    GM_MEMBERS(Packs, LockedBlocks, UFOsInMap, LastLoad_Pack, LastLoad_Level, BoxOnLevel_Pack, BoxOnLevel_Level,
               BoxOnLevel_Pack_Last, BoxOnLevel_Level_Last, BoxOnLevel_Type, BoxOnLevel_Active,
               BoxOnLevel_AnimationNeedShow, BoxOnLevel_StartTime);

    // Null when there is no such entry.
    PackClass* GetPack(int packNum);
    PackClass::LevelClass* GetLevel(int packNum, int levelNum);
    PackClass::LevelClass* GetCurrentLevel();
    LockedBlock* GetLockedBlockByID(int id);
    // Made on first use.
    UFOInMap* GetUFOInMapByID(int id);

    // Records a won stage of the current level; returns whether it gave a star.
    bool CurentLevelComplete();

    // Whether the level may be played, and the five tests that decide it. All but the first are true when passed.
    bool IsUnlockedLevel(int pack, int level);
    bool GetLevelState_IsLockedComingSoon(int pack, int level);
    bool GetLevelState_CompleteLevel(int pack, int level);
    bool GetLevelState_Stars(int pack, int level);
    bool GetLevelState_Keys(int pack, int level);
    bool GetLevelState_StackOnRoad(int pack, int level);

    bool IsBoxActivate_onCurrentLevel() const;
    // Lets the map's gift box expire and places the next when it is due; returns whether one can be taken.
    bool TryGenerateGiftBoxOnLevel();
    // A level for the next box, never the same twice in a row; (0, 0) when there is none.
    LevelsConfig::PackAndLevel GetRandomCompleatedLevel();
    void GenerateBoxOnLevel(int pack, int level);

    // Moves each day whose reward was taken on to its next one.
    void ChangeToNextRewards_OnRestartDailyBonus();
    int GetCurIndextDailyBonusByDay(int dayNumber);
};

} // namespace gm
