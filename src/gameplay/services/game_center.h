/*
 * Sorts game events into reports for achievements and leaderboards. The handlers take one of two
 * routes: one-off events such as a boss kill go through CheckAchievement with the value 1, and
 * repeated events go through AddSteps, which gets the amount to add and the achievements it feeds.
 * The score calls stand apart from both and take totals instead of amounts. Everything is static,
 * so callers need no object.
 */
#pragma once

#include "engine/core/record.h"

#include <initializer_list>
#include <span>

namespace gm {

// Achievements and leaderboards. The game only reports what has happened: the platform keeps the counts.
class GameCenter {
public:
    GM_NESTED_ENUM(Ach, none, Mechanic, Senior_Mechanic, Engineer, Senior_Engineer, Hunter, Bomber, Shooter, Strongman,
                   Unstoppable, Decuman, Juggernaut, Magnat, General, Destroyer, Merciless, Glutton, Prospector, Brave,
                   Champion, Curious, Berserker, Ninja, Spaceman);

    struct Achievement {
        Ach Name = Ach::none;
        // A row that leaves this at 1 is met by a single report of 1, which is what OnKillBoss_1
        // sends.
        int Value = 1; // the threshold
        const char* Id_android = "";
        bool IsSteps = false; // unlocked by the services when its steps are reached
    };

    static constexpr const char* LEADERBOARD_HIGHSCORES_ID_EnemyKills = "enemy_kills";
    static constexpr const char* LEADERBOARD_HIGHSCORES_ID_CivilKills = "civil_kills";
    static constexpr const char* LEADERBOARD_HIGHSCORES_ID_ResourcesCollected = "resources_collected";
    static constexpr const char* LEADERBOARD_HIGHSCORES_ID_RubiesCollected = "rubies_collected";

    static std::span<const Achievement> achievements();

    static void Init();
    static void ShowAchievements();
    static void ShowLeaderBoards();

    // Lifetime totals.
    static void SubmitScore_EnemiesKilled(int enemyKills);
    static void SubmitScore_CivilsKilled(int civilKills);
    static void SubmitScore_ResourcesCollected(int resourcesCollected);
    static void SubmitScore_RubiesCollected(int rubiesCollected);

    // Unlocks it when the value has reached its threshold.
    static void CheckAchievement(Ach ach, int Value);
    static void CheckAchievement_Increment(Ach ach, int Value);

    static void OnKillBoss_1() { CheckAchievement(Ach::Strongman, 1); }
    static void OnKillBoss_2() { CheckAchievement(Ach::Unstoppable, 1); }
    static void OnKillBoss_3() { CheckAchievement(Ach::Decuman, 1); }
    static void OnKillBoss_4() { CheckAchievement(Ach::Juggernaut, 1); }
    static void OnKillBoss_5() { CheckAchievement(Ach::Ninja, 1); }
    static void SpaceMan() { CheckAchievement(Ach::Spaceman, 1); }

    // `count` is what has been added since the last report, not a total: OnCivilKilled(3) feeds 3
    // to Merciless and 3 to Glutton. Passing a running total would count earlier kills again.
    static void OnCivilKilled(int count) { AddSteps({Ach::Merciless, Ach::Glutton}, count); }
    static void OnEnemyKilled(int count) { AddSteps({Ach::Berserker}, count); }
    // Feeds Hunter alone. Berserker advances through OnEnemyKilled, so a kill that should count
    // for both needs both calls.
    static void OnEnemyKilled_ByMegaBite(int count) { AddSteps({Ach::Hunter}, count); }
    static void OnEnemyKilled_ByBombs(int count) { AddSteps({Ach::Bomber}, count); }
    static void OnEnemyKilled_ByGuns(int count) { AddSteps({Ach::Shooter}, count); }
    static void OnDestruct(int count) { AddSteps({Ach::Destroyer}, count); }
    static void OnUpgradeCar(int count) { AddSteps({Ach::Mechanic, Ach::Senior_Mechanic}, count); }
    static void OnBuyGadget(int count) { AddSteps({Ach::Engineer, Ach::Senior_Engineer}, count); }
    static void OnOpenGiftBox(int count) { AddSteps({Ach::Prospector}, count); }
    static void OnResourcesCollect(int count) { AddSteps({Ach::Magnat}, count); }
    static void OnAddStars(int count) { AddSteps({Ach::General, Ach::Champion}, count); }
    static void OnCompleteWeeklyMission(int count) { AddSteps({Ach::Brave}, count); }
    static void OnSecretPlace_Open(int count) { AddSteps({Ach::Curious}, count); }

private:
    static void Define();
    // The list's elements live only until the calling statement ends, so `fed` must not be kept
    // for later work.
    static void AddSteps(std::initializer_list<Ach> fed, int count);
};

} // namespace gm
