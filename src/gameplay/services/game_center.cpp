/*
 * Reports achievements and scores to the platform's game services from two fixed tables. Define
 * hands both tables over, and Init does this and notes that it was done. The reporting methods
 * look up a row or a board, turn it into the id in use and pass it on. The two Show methods call
 * Init first if it has not run; the reporting methods do not.
 */
#include "gameplay/services/game_center.h"

#include "engine/core/strings.h"
#include "platform/achievements.h"
#include "platform/service_settings.h"

#include <algorithm>

namespace gm {
namespace {

using Ach = GameCenter::Ach;

// Names for the last column of the table: a row with steps is defined with its Value as the number
// of steps, an unlock row with 0.
constexpr bool kSteps = true;
constexpr bool kUnlock = false;

// The ids are those of the game services' configuration.
constexpr GameCenter::Achievement kAchievements[] = {
    {Ach::Mechanic, 10, "ach_mechanic", kSteps},       {Ach::Senior_Mechanic, 100, "ach_senior_mechanic", kSteps},
    {Ach::Engineer, 5, "ach_engineer", kSteps},        {Ach::Senior_Engineer, 15, "ach_senior_engineer", kSteps},
    {Ach::Hunter, 100, "ach_hunter", kSteps},          {Ach::Bomber, 500, "ach_bomber", kSteps},
    {Ach::Shooter, 200, "ach_shooter", kSteps},        {Ach::Strongman, 1, "ach_strongman", kUnlock},
    {Ach::Unstoppable, 1, "ach_unstoppable", kUnlock}, {Ach::Decuman, 1, "ach_decuman", kUnlock},
    {Ach::Juggernaut, 1, "ach_juggernaut", kUnlock},   {Ach::Magnat, 1500, "ach_magnat", kSteps},
    {Ach::General, 50, "ach_general", kSteps},         {Ach::Destroyer, 5000, "ach_destroyer", kSteps},
    {Ach::Merciless, 25, "ach_merciless", kSteps},     {Ach::Glutton, 150, "ach_glutton", kSteps},
    {Ach::Prospector, 80, "ach_prospector", kSteps},   {Ach::Brave, 15, "ach_brave", kSteps},
    {Ach::Champion, 180, "ach_champion", kSteps},      {Ach::Curious, 15, "ach_curious", kSteps},
    {Ach::Berserker, 5000, "ach_berserker", kSteps},   {Ach::Ninja, 1, "ach_ninja", kUnlock},
    {Ach::Spaceman, 1, "ach_spaceman", kUnlock},
};

// A leaderboard's id in the game and the title that Define gives to the services.
struct BoardName {
    const char* Id;
    const char* Title;
};

constexpr BoardName kBoards[] = {
    {GameCenter::LEADERBOARD_HIGHSCORES_ID_EnemyKills, "Enemies killed"},
    {GameCenter::LEADERBOARD_HIGHSCORES_ID_CivilKills, "Civilians eaten"},
    {GameCenter::LEADERBOARD_HIGHSCORES_ID_ResourcesCollected, "Resources collected"},
    {GameCenter::LEADERBOARD_HIGHSCORES_ID_RubiesCollected, "Rubies collected"},
};

// Set by Init and read by the Show methods, so that opening a list defines the tables first if
// nobody has.
Global<bool> g_isInited;

// The game's own ids stand unless the settings file names others.
std::string IdOf(const GameCenter::Achievement& row) {
    // The settings are searched by the enum member's name, so renaming a member of Ach also
    // changes the key that the settings must use.
    return ServiceSettings::IdOf(ServiceSettings::Current().AchievementIds, std::string(EnumName(row.Name)),
                                 row.Id_android);
}

std::string BoardId(const char* gameId) {
    // The game's id is both the key that is looked up and the fallback.
    return ServiceSettings::IdOf(ServiceSettings::Current().LeaderboardIds, gameId, gameId);
}

// Gives null for a value that has no row; the callers then report nothing.
const GameCenter::Achievement* Find(Ach ach) {
    const auto found = std::ranges::find(kAchievements, ach, &GameCenter::Achievement::Name);
    return found == std::end(kAchievements) ? nullptr : &*found;
}

} // namespace

std::span<const GameCenter::Achievement> GameCenter::achievements() {
    return kAchievements;
}

// The services are told what they keep. On the phone this is their own configuration.
void GameCenter::Define() {
    std::vector<Achievements::Definition> achievements;
    // The title comes from the enum name, so Senior_Mechanic becomes "Senior Mechanic" and is
    // defined with 100 steps, while Ninja gets 0.
    for (const Achievement& row : kAchievements)
        achievements.push_back(
            {IdOf(row), ReplaceAll(std::string(EnumName(row.Name)), "_", " "), row.IsSteps ? row.Value : 0});
    std::vector<Achievements::Board> boards;
    for (const BoardName& board : kBoards)
        boards.push_back({BoardId(board.Id), board.Title});
    Achievements::Define(std::move(achievements), std::move(boards));
}

void GameCenter::Init() {
    Define();
    g_isInited = true;
}

void GameCenter::ShowAchievements() {
    if (!g_isInited)
        Init();
    Achievements::ShowAchievementsUI();
}

void GameCenter::ShowLeaderBoards() {
    if (!g_isInited)
        Init();
    Achievements::ShowLeaderboardsUI();
}

void GameCenter::SubmitScore_EnemiesKilled(int enemyKills) {
    Achievements::ReportScore(BoardId(LEADERBOARD_HIGHSCORES_ID_EnemyKills), enemyKills);
}

void GameCenter::SubmitScore_CivilsKilled(int civilKills) {
    Achievements::ReportScore(BoardId(LEADERBOARD_HIGHSCORES_ID_CivilKills), civilKills);
}

void GameCenter::SubmitScore_ResourcesCollected(int resourcesCollected) {
    Achievements::ReportScore(BoardId(LEADERBOARD_HIGHSCORES_ID_ResourcesCollected), resourcesCollected);
}

void GameCenter::SubmitScore_RubiesCollected(int rubiesCollected) {
    Achievements::ReportScore(BoardId(LEADERBOARD_HIGHSCORES_ID_RubiesCollected), rubiesCollected);
}

// Takes the total reached so far and reports full progress once it meets the row's Value. For
// Hunter, 99 reports nothing and 100 reports completion; every later call with 100 or more reports
// it again.
void GameCenter::CheckAchievement(Ach ach, int Value) {
    const Achievement* row = Find(ach);
    if (row && Value >= row->Value)
        Achievements::ReportProgress(IdOf(*row), 100);
}

// Takes the amount to add, not a total, and does not compare it with the row's Value. Passing a
// running total would count earlier steps again.
void GameCenter::CheckAchievement_Increment(Ach ach, int Value) {
    if (const Achievement* row = Find(ach))
        Achievements::Increment(IdOf(*row), Value);
}

// Each listed achievement gets the full count, not a part of it: with Hunter and Bomber and a
// count of 3, both advance by 3.
void GameCenter::AddSteps(std::initializer_list<Ach> fed, int count) {
    for (const Ach ach : fed)
        CheckAchievement_Increment(ach, count);
}

} // namespace gm
