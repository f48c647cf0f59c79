#include "gameplay/hud/results/result_analytics.h"

#include "gameplay/hud/loaded_level.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/services/analytics_manager.h"

namespace gm {
namespace {

// The stage of the run, counted from 1, as the level-mission label writes it: "00" for a level that is being
// replayed, and otherwise a "0" in front of any stage counted from a record of 9 or less, so the tenth stage of a
// ten-stage level reads "010".
std::string StagePart(bool win) {
    const auto* record = Progress::levels().GetCurrentLevel();
    if (!record || record->isShowedPanelNextLevel)
        return "00";
    if (!win)
        return (record->StageCurrent <= 9 ? "0" : "") + ToText(record->StageCurrent + 1);
    if (record->StageCurrent == 0)
        return "0" + ToText(record->StageMax);
    return fmt::format("{:02}", record->StageCurrent);
}

EventAction ActionOfBoss(Pool::Enemy boss) {
    switch (boss) {
    case Pool::Enemy::Car_Enemy_Boss_01: return EventAction::boss1;
    case Pool::Enemy::Car_Enemy_Boss_02: return EventAction::boss2;
    case Pool::Enemy::Car_Enemy_Boss_03: return EventAction::boss3;
    default: return EventAction::none;
    }
}

} // namespace

void LogLevelResult(bool win, bool wasBossStage) {
    const char* outcome = win ? "win" : "lose";
    if (LoadedLevel::Pack() != 0) {
        const std::string label =
            fmt::format("{:02}_{:02}_{}({})", LoadedLevel::Pack(), LoadedLevel::Level(), StagePart(win), outcome);
        AnalyticsManager::LogEvent(EventCategoty::level_mission, LoadedLevel::ShortName(), label);
    }
    AnalyticsManager::LogEvent(EventCategoty::result_level, win ? EventAction::win : EventAction::lose,
                               LoadedLevel::Id());
    const EventAction boss = ActionOfBoss(LoadedLevel::OpeningMission().BossType);
    if (wasBossStage && boss != EventAction::none)
        AnalyticsManager::LogEvent(EventCategoty::result_boss, boss, outcome);
    if (LoadedLevel::IsTutorial())
        AnalyticsManager::LogEvent(EventCategoty::controls, EventAction::controls, "default");
}

} // namespace gm
