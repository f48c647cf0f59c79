#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace gm::lab {

// Small levels, written as level files, one for each kind of mission, for `autoplay` and the tests. Each takes the
// place of the flat level's scene, and is won by following the mission arrow.
struct FixtureLevel {
    const char* Name;
    const char* About;
};

const std::vector<FixtureLevel>& FixtureLevels();
// Sets up the configuration and the save for it, and loads it. False for a name that is not a fixture.
bool LoadFixtureLevel(std::string_view name, int stage = 0);

// Builds an object of a kind that level files name, as a child of `parent`, at a point on the ground.
void PlaceObject(Node& parent, std::string_view kind, Vec2 at, std::string_view options = "{}");

} // namespace gm::lab
