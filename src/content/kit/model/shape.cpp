#include "content/kit/model/shape.h"

#include <algorithm>
#include <array>

namespace gm::models {

namespace {

struct Fineness {
    float BaseSides;
    float SidesPerRootRadius;
    float SmallestBevel; // game units
    float RoundBevel;    // from this size on, a bevel is an arc and not a chamfer
    float CurveStep;     // game units
};

constexpr std::array<Fineness, 3> kFineness{{
    {3, 4, 0.3f, 100, 1.5f},      // Coarse
    {3, 10, 0.03f, 0.2f, 0.36f},  // Light
    {6, 26, 0.004f, 0.03f, 0.1f}, // Fine
}};
constexpr int kFewestSides = 4;
constexpr int kMostSides = 48;

const Fineness& FinenessOf(Detail detail) {
    return kFineness[static_cast<size_t>(detail)];
}

} // namespace

int Cut::Sides(float radius) const {
    if (FixedSides > 0)
        return FixedSides;
    const Fineness& fineness = FinenessOf(Level);
    const float sides = (fineness.BaseSides + fineness.SidesPerRootRadius * std::sqrt(radius * Scale)) * Density;
    // An even number keeps left and right alike.
    return std::clamp(2 * static_cast<int>(std::lround(sides / 2)), kFewestSides, kMostSides);
}

int Cut::BevelSteps(float bevel) const {
    const Fineness& fineness = FinenessOf(Level);
    const float size = bevel * Scale * Density;
    if (size < fineness.SmallestBevel)
        return 0;
    if (size < fineness.RoundBevel)
        return 1;
    return size < 3 * fineness.RoundBevel ? 2 : 4;
}

int Cut::CurveSteps(float length) const {
    constexpr int kMostSteps = 8;
    return std::clamp(static_cast<int>(std::lround(length * Scale * Density / FinenessOf(Level).CurveStep)), 1,
                      kMostSteps);
}

} // namespace gm::models
