#pragma once

#include <map>
#include <string>

namespace gm {

// What the player owns, by name: the save's balances, and each car's cards and whether it is owned.
using Purse = std::map<std::string, int>;

Purse PurseNow();
// What changed from one purse to the other, and by how much.
Purse Changes(const Purse& before, const Purse& after);

} // namespace gm
