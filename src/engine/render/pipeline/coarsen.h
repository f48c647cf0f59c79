#pragma once

#include "engine/render/mesh.h"

namespace gm {

// The size of the detail that Coarsen gives up.
constexpr float kCoarseDetail = 0.45f;
// The size of the detail that a model's coarse look gives up.
constexpr float kSurfaceDetail = 0.2f;

// A mesh of far fewer triangles that casts much the same shadow. It has only positions, bones and sections.
Mesh Coarsen(const Mesh& mesh);

// A mesh of fewer triangles that looks much the same where `detail` (in the mesh's units) is too small to be seen:
// details of about that size fold away, and every corner keeps its colour and direction.
Mesh CoarsenSurface(const Mesh& mesh, float detail);

} // namespace gm
