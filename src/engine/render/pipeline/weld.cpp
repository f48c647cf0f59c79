/*
 * Finds vertices that share a place by rounding positions to a grid and looking them up in an
 * open-addressed hash table of vertex indices.
 */
#include "engine/render/pipeline/weld.h"

#include <array>
#include <bit>
#include <cmath>

namespace gm {
namespace {

// Positions 0.1001 and 0.1002 both round to step 200 and weld; 0.1003 rounds to 201 and stays
// apart.
constexpr float kStepsPerUnit = 2000;
constexpr uint32_t kFree = ~0u;

using Place = std::array<long, 4>;

Place PlaceOf(const Vertex& vertex) {
    const Vec3 steps = vertex.Position * kStepsPerUnit;
    return {std::lrint(steps.x), std::lrint(steps.y), std::lrint(steps.z), vertex.Bone};
}

size_t Hash(const Place& place) {
    uint64_t hash = 0;
    for (long part : place) {
        hash = (hash + static_cast<uint64_t>(part)) * 0x9E3779B97F4A7C15u;
    }
    return hash >> 32;
}

} // namespace

std::vector<uint32_t> WeldByPosition(const Mesh& mesh) {
    // Over twice as many slots as vertices, so a probe always meets a free one; 3 vertices get 8.
    // The power of two lets the mask wrap it.
    std::vector<uint32_t> slots(std::bit_ceil(2 * mesh.Vertices.size() + 1), kFree);
    const size_t mask = slots.size() - 1;
    std::vector<uint32_t> welded(mesh.Vertices.size());
    for (uint32_t i = 0; i < welded.size(); ++i) {
        const Place place = PlaceOf(mesh.Vertices[i]);
        size_t slot = Hash(place) & mask;
        while (slots[slot] != kFree && PlaceOf(mesh.Vertices[slots[slot]]) != place) {
            slot = (slot + 1) & mask;
        }
        if (slots[slot] == kFree) {
            slots[slot] = i;
        }
        welded[i] = slots[slot];
    }
    return welded;
}

} // namespace gm
