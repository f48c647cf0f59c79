#pragma once

#include <string_view>

#include "content/kit/model/palette.h"

namespace gm::models::scenery {

// The colours of a kind of land. Levels name one; the scenery that suits it is in catalogue.h.
struct Biome {
    std::string_view Name;
    Color GroundLow, GroundHigh; // the ground is mottled between the two
    Color Verge;
    Color Road;
    Color Fog;
    Color SkyHigh, SkyLow;
};

// Throws StartupError for a name that is not in the table of biomes.
const Biome& BiomeNamed(std::string_view name);
std::string_view BiomeNames(); // for messages

} // namespace gm::models::scenery
