#pragma once

#include "content/levels/terrain.h"
#include "content/models/scenery/biome.h"
#include "engine/scene/node.h"

namespace gm::levels {

// The rolling ground, tagged and on the ground layer, with its collider; and the low walls along the outline.
void BuildGround(Node& parent, const Terrain& terrain, const LevelFile& level, const models::scenery::Biome& biome);

} // namespace gm::levels
