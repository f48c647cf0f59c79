#pragma once

#include "content/levels/terrain.h"
#include "content/models/scenery/biome.h"
#include "engine/scene/node.h"

namespace gm::levels {

// Two meshes for all the level's roads: the flat paint, and the outlined kerbs. Neither casts a shadow.
void BuildRoads(Node& parent, const Terrain& terrain, const LevelFile& level, const models::scenery::Biome& biome);

} // namespace gm::levels
