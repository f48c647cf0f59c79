/*
 * Reports a changed control scheme to analytics.
 */
#include "gameplay/hud/controls/control_type.h"

#include "gameplay/save/progress_settings.h"
#include "gameplay/services/analytics_manager.h"

namespace gm::ControlType {

void LogIfChanged(int before) {
    // Indexed by the scheme's value, so the order must follow the constants; the range check below
    // guards the lookup.
    constexpr const char* kLabels[] = {"grm3", "default", "joystick"};
    const int type = Progress::settings().TypeControll;
    if (type != before && type >= kClassic && type <= kJoystick)
        AnalyticsManager::LogEvent(EventCategoty::controls, EventAction::controls, kLabels[type]);
}

} // namespace gm::ControlType
