#pragma once

#include "content/levels/object_placer.h"
#include "content/models/scenery/catalogue.h"
#include "engine/render/material.h"

namespace gm::levels {

// The piece of the scenery set that a file names, or StartupError naming the file and the place.
const models::scenery::Piece& PieceFor(const LevelFile& level, std::string_view name, int line, std::string_view path);

// What stops cars at a piece standing at a node: a body on the wall layer in the shape a car meets, or nothing.
void AddBody(Node& node, const models::scenery::Piece& piece, float scale);

// The landmarks and the scenery placed by hand, each its own node; they keep scattered things away.
void PlacePieces(Node& parent, const LevelFile& level, const Terrain& terrain, std::vector<Keepout>& keepouts);

// The toon look of scenery that gives way where it would hide the car from the camera.
const MaterialPtr& SeeThroughScenery();
// Gives every plainly drawn mesh below the node that look.
void MakeSeeThrough(Node& node);

// Marks the land as static scenery, save the pieces with parts that move.
void MarkStaticButMoving(Node& land);

// The seeded dressing, merged into a few meshes a patch of land, with the bodies of the trees. Breakable dressing is
// built below its own node instead, each piece whole.
void ScatterDressing(Node& parent, const LevelFile& level, const Terrain& terrain, std::vector<Keepout>& keepouts,
                     Node& breakables);

} // namespace gm::levels
