#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The game services' achievements and leaderboards, kept in "achievements.txt" in the data folder. An achievement with
// steps unlocks when they are reached; one without unlocks at 100 percent. An unlock is announced on screen.
namespace gm::Achievements {

struct Definition {
    std::string Id;
    std::string Title; // a text key
    int Steps = 0;     // 0: unlocked by reporting 100 percent
};

struct Board {
    std::string Id;
    std::string Title; // a text key
};

// What the game's configuration of the services holds. Calls for ids it does not hold are ignored.
void Define(std::vector<Definition> achievements, std::vector<Board> boards);

void ReportProgress(const std::string& id, double percent);
void Increment(const std::string& id, int steps);
void ReportScore(const std::string& boardId, int64_t score);

void ShowAchievementsUI();
void ShowLeaderboardsUI();

struct Entry {
    Definition What;
    int Steps = 0;
    bool Unlocked = false;
};
std::vector<Entry> Entries();

struct Score {
    Board What;
    int64_t Best = 0;
    bool IsPosted = false;
};
std::vector<Score> Scores();

} // namespace gm::Achievements
