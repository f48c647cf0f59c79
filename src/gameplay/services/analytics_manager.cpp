#include "gameplay/services/analytics_manager.h"

#include "engine/core/log.h"

namespace gm {

void AnalyticsManager::StartSession() {
    Unbuilt("AnalyticsManager::StartSession");
}

void AnalyticsManager::StartSessionProgression() {
    Unbuilt("AnalyticsManager::StartSessionProgression");
}

void AnalyticsManager::LogEvent(EventCategoty, EventAction, const std::string&, int) {
    Unbuilt("AnalyticsManager::LogEvent");
}

} // namespace gm
