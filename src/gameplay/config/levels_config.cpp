/*
 * Answers questions about the campaign: which level has a given number, rocket part or blocker,
 * which levels open another, and which stage is to be played. Lookups by number go from pack to
 * level, while searches by a property scan the whole campaign through one shared helper. Two
 * answers also depend on the saved game: the stage, which a map gift box can replace, and the drop
 * share, which the current deficit or surplus scales.
 */
#include "gameplay/config/levels_config.h"

#include "engine/core/log.h"
#include "gameplay/config/events_deficit_surplus_config.h"
#include "gameplay/config/lookup.h"
#include "gameplay/save/progress_levels.h"

namespace gm {
namespace {

// Collects matches in catalogue order, pack by pack, so callers that take the front get the
// earliest one.
template <class Predicate>
std::vector<LevelsConfig::PackAndLevel> LevelsWhere(const LevelsConfig& config, Predicate matches) {
    std::vector<LevelsConfig::PackAndLevel> found;
    for (const LevelsConfig::LevelsPack& pack : config.Packs) {
        for (const LevelsConfig::LevelClass& level : pack.Levels) {
            if (matches(level))
                found.push_back({pack.Pack, level.Level});
        }
    }
    return found;
}

// The search for the box takes the place of the first mission; the others keep only their kind and target.
// Built up rather than edited, so that a first stage without missions still gets its search.
LevelsConfig::Stage BoxHuntFrom(const LevelsConfig::Stage& first) {
    LevelsConfig::Stage hunt{.GenerationInfinitely = first.GenerationInfinitely,
                             .MaxEnemyOnStage = first.MaxEnemyOnStage,
                             .RewardCurrency = first.RewardCurrency,
                             .Missions = {{.MissionType = Missions_Level::Type::FindBox_onLevel, .TargetCount = 1}}};
    // Starts at 1 because the search already stands in for mission 0. Missions A, B and C become
    // search, B and C; a list of none or one skips the loop. Timers, arrows and boss of the kept
    // missions fall back to their defaults.
    for (size_t i = 1; i < first.Missions.size(); ++i)
        hunt.Missions.push_back(
            {.MissionType = first.Missions[i].MissionType, .TargetCount = first.Missions[i].TargetCount});
    return hunt;
}

} // namespace

const LevelsConfig::Mission* LevelsConfig::Stage::GetMissionByType(Missions_Level::Type type) const {
    return FindFirst(Missions, &Mission::MissionType, type);
}

WeightedProbability::TypeWeight LevelsConfig::Resource::TypeWeight() const {
    using Drop = ResourcesCollectibles_Controller::Type;
    using Weight = WeightedProbability::TypeWeight;
    switch (ResourceType) {
    case Drop::Alloy: return Weight::Alloy;
    case Drop::Chems: return Weight::Chems;
    case Drop::Electronics: return Weight::Electronics;
    case Drop::Energycell: return Weight::Energycell;
    default: return Weight::none;
    }
}

float LevelsConfig::Resource::Percent() const {
    const auto& event = EventsDeficitSurplusConfig::Instance().GetCurrentEventsDeficitSurplus();
    // Computed on each call, so it follows a change of event. A percent of 40 with a factor of 1.5
    // gives 60; nothing caps the result at 100.
    return static_cast<float>(percent) * event.GetKoefByTypeWeight(TypeWeight());
}

// LevelClass knows its own number but not its pack, so the caller passes the pack to tell equal
// level numbers apart. During a box hunt the index is ignored and any value gives the same hunt.
const LevelsConfig::Stage& LevelsConfig::LevelClass::GetStage(int index, int pack) const {
    const Progress::Levels& saved = Progress::levels();
    if (!saved.BoxOnLevel_Active || saved.BoxOnLevel_Pack != pack || saved.BoxOnLevel_Level != Level)
        return Stages.at(index);

    // Copied and not moved in, so that references to the missions of an earlier answer stay good.
    const Stage hunt = BoxHuntFrom(Stages.at(0));
    _boxHunt = hunt;
    // Refers to the level's single _boxHunt, which the next call during a hunt overwrites. It is
    // mutable so that this const method can fill it.
    return _boxHunt;
}

const LevelsConfig::LevelsPack* LevelsConfig::GetPack(int pack) const {
    // Matches the pack's own number, which need not equal its position in the list.
    const LevelsPack* found = FindFirst(Packs, &LevelsPack::Pack, pack);
    if (!found)
        Log::Error("ERROR! GetPack | NOT FOUND {}", pack);
    return found;
}

const LevelsConfig::LevelClass* LevelsConfig::GetLevel(const LevelsPack& pack, int level) const {
    const LevelClass* found = FindFirst(pack.Levels, &LevelClass::Level, level);
    if (!found)
        Log::Error("ERROR! GetLevel | NOT FOUND {}_{}", pack.Pack, level);
    return found;
}

const LevelsConfig::LevelClass* LevelsConfig::GetLevelInfo(int packNum, int levelNum) const {
    const LevelsPack* pack = GetPack(packNum);
    // A missing pack ends the search here, so just one error is logged, and it names the pack.
    return pack ? GetLevel(*pack, levelNum) : nullptr;
}

LevelsConfig::PackAndLevel LevelsConfig::GetPackLevelsByRocketPartID(int id) const {
    // An id of -1 matches levels that left RocketPartID at its default, so it is no way to ask for
    // nothing.
    const auto found = LevelsWhere(*this, [&](const LevelClass& level) { return level.RocketPartID == id; });
    if (!found.empty())
        return found.front();
    Log::Error("ERROR! GetLevel by Rocket part id | NOT FOUND {}", id);
    // A miss reads as pack 0, level 0, so the caller has to test for that pair.
    return {};
}

LevelsConfig::PackAndLevel LevelsConfig::GetPackAndLevelByBlockedId(int blockerId) const {
    const auto found = LevelsWhere(*this, [&](const LevelClass& level) { return level.BlockLevelID == blockerId; });
    if (!found.empty())
        return found.front();
    Log::Error("ERROR! GetPackAndLevelByBlockedId | NOT FOUND | ID = {}", blockerId);
    return {};
}

// Reads the unlock links backwards: if level 2 of pack 1 lists level 3 of pack 1 in LevelsToOpen,
// asking for (1, 3) returns (1, 2). Several openers can come back. A level that nothing opens
// gives an empty list, and no error is logged.
std::vector<LevelsConfig::PackAndLevel> LevelsConfig::GetPackLevelsWhichOpenedPackLevel(int pack, int level) const {
    const PackAndLevel target{pack, level};
    // Pack and level must both agree for a link to count. Testing for more than 0 adds an opener
    // once even if it lists the target twice.
    return LevelsWhere(*this,
                       [&](const LevelClass& opener) { return std::ranges::count(opener.LevelsToOpen, target) > 0; });
}

} // namespace gm
