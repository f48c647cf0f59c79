#pragma once

// What the rules on the configuration share.

#include "gameplay/config/cars_data.h"
#include "gameplay/config/levels_config.h"
#include "gameplay/config/lookup.h"
#include "lab/validate/rule.h"

namespace gm::lab {

// Calls visit(place, level) for every level, in list order.
void ForEachLevel(auto visit) {
    for (const LevelsConfig::LevelsPack& pack : LevelsConfig::Instance().Packs) {
        for (const LevelsConfig::LevelClass& level : pack.Levels)
            visit(LevelsConfig::PackAndLevel{pack.Pack, level.Level}, level);
    }
}

inline std::string NameOf(LevelsConfig::PackAndLevel place) {
    return fmt::format("{}_{}", place.Pack, place.Level);
}

// These two look without logging a miss.
inline const LevelsConfig::LevelClass* FindLevel(LevelsConfig::PackAndLevel place) {
    const auto* pack = FindFirst(LevelsConfig::Instance().Packs, &LevelsConfig::LevelsPack::Pack, place.Pack);
    return pack ? FindFirst(pack->Levels, &LevelsConfig::LevelClass::Level, place.Level) : nullptr;
}

inline const CarsData::Car* FindCar(int id) {
    return FindFirst(CarsData::Instance().Cars, &CarsData::Car::ID, id);
}

// The boss of a level's first mission, or none.
inline Pool::Enemy BossOf(const LevelsConfig::LevelClass& level) {
    if (level.Stages.empty() || level.Stages[0].Missions.empty())
        return Pool::Enemy::none;
    const LevelsConfig::Mission& first = level.Stages[0].Missions[0];
    return first.MissionType == Missions_Level::Type::BossKilled ? first.BossType : Pool::Enemy::none;
}

template <class Entry, class Key>
void RequireUnique(const std::vector<Entry>& list, Key key, std::string_view what) {
    for (size_t i = 0; i < list.size(); ++i)
        Require(FindFirst(list, key, std::invoke(key, list[i])) == &list[i],
                "{}: entry {} repeats the key of an earlier one", what, i);
}

// Every member of an enumeration but `none` has an entry.
template <class Entry, DescribedEnum Kind>
void RequireEveryKind(const std::vector<Entry>& list, Kind Entry::* key, std::string_view what) {
    for (const Kind kind : EnumValues<Kind>())
        Require(EnumName(kind) == "none" || FindFirst(list, key, kind), "{}: no entry for {}", what, EnumName(kind));
}

} // namespace gm::lab
