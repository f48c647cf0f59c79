#pragma once

#include "engine/render/mesh.h"

namespace gm {

// The size of the detail that Coarsen gives up.
constexpr float kCoarseDetail = 0.45f;

// A mesh of far fewer triangles that casts much the same shadow. It has only positions, bones and sections.
Mesh Coarsen(const Mesh& mesh);

} // namespace gm
