#pragma once

// Tables of configuration kinds by name, for tests that every kind of an enum reaches what it should by its name.

#include <map>
#include <string>

#include "engine/core/record.h"

namespace gm {

using KindNames = std::map<std::string, std::string>; // a kind's name, and the name of what it maps to

// Every kind of `Kind` that `map` takes somewhere (it answers with a pointer or an optional), by both names.
template <DescribedEnum Kind, class Map>
KindNames NamesMappedBy(Map map) {
    KindNames names;
    for (const Kind kind : EnumValues<Kind>()) {
        if (const auto to = map(kind))
            names[std::string(EnumName(kind))] = EnumName(*to);
    }
    return names;
}

inline KindNames With(KindNames names, const KindNames& more) {
    names.insert(more.begin(), more.end());
    return names;
}

// The five coins, each named alike in every configuration.
inline const KindNames kCoinNames = {{"Ruby", "Ruby"},
                                     {"Alloy", "Alloy"},
                                     {"Chems", "Chems"},
                                     {"Electronics", "Electronics"},
                                     {"Energycell", "Energycell"}};

} // namespace gm
