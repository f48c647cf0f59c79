#pragma once

#include "gameplay/config/game_constants.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {

// How far a new player gets in the first levels, for the analytics.

inline void LogTutorialStep(const std::string& label) {
    if (!tutorial::IsOver())
        AnalyticsManager::LogEvent(EventCategoty::tutorial_flow, EventAction::tutorial_flow, label);
}

inline void LogSkippedTutorialStep(const std::string& label) {
    if (Progress::game().isSkippedTutorial)
        AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped, label);
}

} // namespace gm
