#include "gameplay/shop/weekly_missions_manager.h"

#include "gameplay/game/persistent_instance.h"

namespace gm {

WeeklyMissions_Manager& WeeklyMissions_Manager::Instance() {
    return PersistentInstance<WeeklyMissions_Manager>("_weeklyMissions_Manager");
}

void WeeklyMissions_Manager::CheckTime() {
    Unbuilt("WeeklyMissions_Manager::CheckTime");
}

void WeeklyMissions_Manager::AddMissionAction(Type, float) {
    Unbuilt("WeeklyMissions_Manager::AddMissionAction");
}

} // namespace gm
