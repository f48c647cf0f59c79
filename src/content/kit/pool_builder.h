#pragma once

#include <string>
#include <vector>

#include "gameplay/game/pool.h"

namespace gm {

// The path at which content registers the object of one of the pool's lists: "Pool/Bomb_03".
std::string PoolTemplatePath(std::string_view listName);

template <DescribedEnum Kind>
std::string PoolTemplatePath(Kind kind) {
    return PoolTemplatePath(Pool::Name(kind));
}

// The names of all lists that the game may ask for.
std::vector<std::string_view> PoolListNames();

// Gives a scene its pool, with a list for every kind whose template is registered. It builds no object yet.
Pool& AddPool(Node& parent);
// Gives back the lists that a level's trim has removed, for the tools that try every kind in one place.
void RestoreLists(Pool& pool);

} // namespace gm
