/*
 * Answers what to show for a mission kind or a loading-screen state by taking the first matching
 * record from the config's lists. The mission getters go through GetMission, which adds a record
 * on a miss, so even a read can grow Missions.
 */
#include "gameplay/config/missions_config.h"

#include "engine/core/log.h"
#include "gameplay/config/lookup.h"

#include <array>

namespace gm {

std::string MissionsConfig::GetPackSimbol(int pack) const {
    constexpr std::array kSymbols{"0_", "A", "B", "C"};
    // Pack 1 gives "A"; -1 and 4 fall outside the four symbols and give "NULL".
    return pack >= 0 && pack < std::ssize(kSymbols) ? kSymbols[pack] : "NULL";
}

const MissionsConfig::Mission& MissionsConfig::GetMission(Missions_Level::Type type) {
    if (const Mission* found = FindFirst(Missions, &Mission::Type, type))
        return *found;
    // Growing the vector can move its records, so do not hold a reference from an earlier call
    // across one that may add.
    Mission& blank = Missions.emplace_back();
    blank.Type = type;
    return blank;
}

std::string MissionsConfig::GetCaption(Missions_Level::Type type) {
    // Answered before the lookup, so asking for none adds no blank record here.
    return type == Missions_Level::Type::none ? "NONE" : GetMission(type).Caption;
}

std::string MissionsConfig::GetDescription(Missions_Level::Type type) {
    return GetMission(type).Description;
}

std::string MissionsConfig::GetDescriptionOnLevel(Missions_Level::Type type) {
    return GetMission(type).DescriptionOnLevel;
}

bool MissionsConfig::GetGoToFinishAfterMission(Missions_Level::Type type) {
    return GetMission(type).GoToFinish;
}

std::string MissionsConfig::GetIco(Missions_Level::Type type) {
    return GetMission(type).Ico;
}

const std::string& MissionsConfig::GetIco_Preloader(Game::GameState state) const {
    if (const PreloaderIco* found = FindFirst(PreloaderIcos, &PreloaderIco::State, state))
        return found->Ico;
    Log::Error("QOB | Ico null! GetIco_Preloader wrong state {}", EnumName(state));
    // The first icon stands in for an unknown state; at() throws if the list is empty.
    return PreloaderIcos.at(0).Ico;
}

} // namespace gm
