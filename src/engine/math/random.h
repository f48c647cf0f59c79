#pragma once

#include "engine/math/quat.h"

#include <cstdint>

namespace gm {

// A repeatable stream of numbers. Looks and scenery use streams of their own, so that they never disturb the rules.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint32_t NextBits();
    int Range(int bottom, int top); // without the top; an empty range gives its bottom
    float Range(float a, float b);  // with both ends, in either order
    float Value() { return Range(0.f, 1.f); }
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    uint64_t _state;
};

// The one source that the game's rules draw from; the engine seeds it.
RandomStream& Random();

} // namespace gm
