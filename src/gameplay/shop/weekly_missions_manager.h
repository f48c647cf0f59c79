#pragma once

#include "engine/core/record.h"
#include "engine/scene/component.h"

namespace gm {

// Runs the week's missions; gameplay reports what the player does to it.
class WeeklyMissions_Manager : public Component {
public:
    // Type and Complexity are saved by name.
    GM_NESTED_ENUM(Type, none, DestroyObstacles, KillEnemies, WinStages, KillCivils, StarsCollect, ResourcesCollect,
                   FlyOnCar, BoxesOpen, Upgrades, BombKills, EatsKills, BoostersCollect, FinishLevelOnTime, DoubleKills,
                   NoDamageLevel, DontUseBomb, NoKillLevel, GoldenBox_Open, SilverBox_Open);
    GM_NESTED_ENUM(Complexity, none, Easy, Medium, Hard);
    GM_NESTED_ENUM(Reward, none, GoldBox, SilverBox, Car, Gadget, Ram, Turret, Drone, Bomb, UpgradeCar);

    static WeeklyMissions_Manager& Instance();

    // Brings the week and its missions up to date with the game clock.
    void CheckTime();
    void AddMissionAction(Type type, float value);

    void CreateMissions();
    void ReplaceMissions(Complexity complexity, int indexToReplace, bool noTime);
    // -1 appends.
    void CreateMission(Complexity complexity, int indexToReplace, bool noTime);
    // Ends the reload waits that are over.
    void CheckMissions();
    int GetNewMission_ID(Complexity complexity) const;
    bool CanGetActiveReward(int index) const;
    bool CanGetLast() const;
    // Whether the mission at `index` is complete and its points not yet taken.
    bool CanTakeMission(int index) const;
    // Pays the mission's points once; false, changing nothing, when it cannot be taken.
    bool TakeMission(int index);
};

} // namespace gm
