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

void AnalyticsManager::LogEvent(EventCategoty, const std::string&, const std::string&, int) {
    Unbuilt("AnalyticsManager::LogEvent");
}

void AnalyticsManager::TryLogEventIfUnique(EventCategoty, EventAction, const std::string&) {
    Unbuilt("AnalyticsManager::TryLogEventIfUnique");
}

} // namespace gm
