/*
 * Looks up weekly missions and reload times, with a fallback for each miss; only a missing time is
 * logged.
 */
#include "gameplay/config/weekly_missions_config.h"

#include "engine/core/log.h"
#include "gameplay/config/lookup.h"

namespace gm {

const WeeklyMissionsConfig::Mission& WeeklyMissionsConfig::GetMissionByID(int id) const {
    const Mission* found = FindFirst(Missions, &Mission::ID, id);
    // With no missions at all there is nothing to fall back on, and at() throws.
    return found ? *found : Missions.at(0);
}

int WeeklyMissionsConfig::GetTimeByComplexity(WeeklyMissions_Manager::Complexity complexity) const {
    if (const TimeToReload* found = FindFirst(TimesToReload, &TimeToReload::Complexity, complexity))
        return found->Hours;
    Log::Error("Error! GetTimeByComplexity {}", EnumName(complexity));
    // A miss gives 0 hours, not the 1 that a TimeToReload record starts with.
    return 0;
}

} // namespace gm
