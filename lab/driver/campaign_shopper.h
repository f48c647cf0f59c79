#pragma once

#include <string>
#include <vector>

namespace gm::lab {

// What a thrifty player does in the garage between two stages, with nothing premium: takes the newest car that is
// theirs (buying it when it has a price), buys each new gun, drone, ram and bomb that the stars have opened and fits
// it, and buys the newest car's next tiers, as long as the rubies and resources in the save pay for them; the newest
// car is driven once it is the stronger, its equipment counted. Says what it did, as "tier 3 of car 6" or "gun 4".
std::vector<std::string> SpendSavings();

} // namespace gm::lab
