#pragma once

#include <string_view>

namespace gm::lab {

// A car and what it carries, written CAR:TIERS:GUN:DRONE:RAM (as 4:8:5:2:3; 0 leaves that slot empty), so that a
// late stage can be tried with the car a player would have by then rather than the starter.
struct PlayerKit {
    int Car = 0;
    int Tiers = 0; // of the car's upgrade line, bought in order
    int Gun = 0, Drone = 0, Ram = 0;
};

PlayerKit ReadPlayerKit(std::string_view text);
// Owns the car, drives it, buys its tiers and fits the items to every slot the tiers opened.
void GivePlayerKit(const PlayerKit& kit);

} // namespace gm::lab
