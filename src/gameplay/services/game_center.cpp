#include "gameplay/services/game_center.h"

namespace gm {

void GameCenter::Init() {
    Unbuilt("GameCenter::Init");
}

void GameCenter::ShowAchievements() {
    Unbuilt("GameCenter::ShowAchievements");
}

void GameCenter::ShowLeaderBoards() {
    Unbuilt("GameCenter::ShowLeaderBoards");
}

void GameCenter::SubmitScore_EnemiesKilled(int) {
    Unbuilt("GameCenter::SubmitScore_EnemiesKilled");
}

void GameCenter::SubmitScore_CivilsKilled(int) {
    Unbuilt("GameCenter::SubmitScore_CivilsKilled");
}

void GameCenter::SubmitScore_ResourcesCollected(int) {
    Unbuilt("GameCenter::SubmitScore_ResourcesCollected");
}

void GameCenter::SubmitScore_RubiesCollected(int) {
    Unbuilt("GameCenter::SubmitScore_RubiesCollected");
}

void GameCenter::CheckAchievement(Ach, int) {
    Unbuilt("GameCenter::CheckAchievement");
}

void GameCenter::AddSteps(std::initializer_list<Ach>, int) {
    Unbuilt("GameCenter::AddSteps");
}

} // namespace gm
