#pragma once

#include "gameplay/services/analytics_events.h"

namespace gm {

// The one way to log an analytics event.
class AnalyticsManager {
public:
    static void StartSession();
    static void StartSessionProgression();
    static void LogEvent(EventCategoty category, EventAction action, const std::string& label, int val = -1);
};

} // namespace gm
