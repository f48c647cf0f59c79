#pragma once

#include <string>
#include <vector>

namespace gm::lab {

// How far the save's player has come towards one achievement.
struct AchievementCount {
    std::string Title;
    int Goal = 0;  // the steps it asks for; 0 for one that is unlocked by a single deed
    int Steps = 0; // counted so far
    bool IsUnlocked = false;
};

// "autoplay: the achievements count Mechanic 10/10 unlocked; Strongman unlocked; Destroyer 229/5000; ..."
std::string AchievementCountsLine();
// The counts in such a line; none when it is no such line.
std::vector<AchievementCount> ReadAchievementCounts(const std::string& line);

} // namespace gm::lab
