/*
 * Adds up frame times during unpaused play and rewrites the label every frame, even while the
 * clock stands still.
 */
#include "gameplay/level/mission_time_level.h"

#include "engine/ui/label.h"
#include "gameplay/level/level_controller.h"

namespace gm {

std::string MissionTime_Level::Format(float seconds) {
    // Rounding comes before splitting, so 59.9996 becomes 60000 and shows 01:00:000.
    const int milliseconds = RoundToInt(seconds * 1000.0);
    return fmt::format("{:02}:{:02}:{:03}", milliseconds / 60'000 % 60, milliseconds / 1000 % 60, milliseconds % 1000);
}

void MissionTime_Level::OnFrame() {
    if (Level_Controller::IsGamePlay && !_pause)
        _time += Time::Delta();
    TextMissionTime->SetText(Format(_time));
}

} // namespace gm
