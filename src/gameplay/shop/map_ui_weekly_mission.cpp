#include "gameplay/shop/map_ui_weekly_mission.h"

#include "engine/core/log.h"

namespace gm {

void Map_UI_WeeklyMission::Show() {
    Unbuilt("Map_UI_WeeklyMission::Show");
}

void Map_UI_WeeklyMission::Hide(bool /*changeState*/) {
    Unbuilt("Map_UI_WeeklyMission::Hide");
}

} // namespace gm
