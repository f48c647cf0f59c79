#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace gm {

// For each vertex, the first vertex of the same bone that lies at its place.
std::vector<uint32_t> WeldByPosition(const Mesh& mesh);

} // namespace gm
