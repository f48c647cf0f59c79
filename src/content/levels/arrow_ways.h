#pragma once

#include "content/levels/level_file.h"

namespace gm::levels {

// A place that the mission arrow sends a car to, and the straight way from there on to the next spot of the same
// entry, which a car chasing a row of them takes. An entry of one spot has a way that goes nowhere.
struct ArrowWay {
    std::string Kind;
    Vec2 From, To;
};

// Besides what a mission counts, the arrow leads to pick-ups. Things that move, and yards, are reached anywhere.
bool IsArrowDestination(std::string_view kind);

// Every entry's, outside the stages and in each.
std::vector<ArrowWay> ArrowWays(const LevelFile& level);

// Units from the point to the nearest of the way.
float FromWay(const ArrowWay& way, Vec2 point);

} // namespace gm::levels
