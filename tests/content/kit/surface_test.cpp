#include "content/kit/model/surface.h"

#include <gtest/gtest.h>

namespace gm::models {
namespace {

// Points closer than a ten-thousandth of a unit on every axis are one point, wherever they fall in the lookup's grid.
TEST(SurfaceTest, PointsThatCoincideAreOneWhereverTheyLie) {
    struct Case {
        Vec3 First, Second;
        bool IsOne;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0.00009f, 0, 0}, true},                 // within one cell
        {{-0.00004f, 0, 0}, {0.00004f, 0, 0}, true},         // either side of a cell's border
        {{1, -2, 3}, {1.00009f, -2.00009f, 2.99991f}, true}, // off on every axis at once
        {{0, 0, 0}, {0.00011f, 0, 0}, false},
        {{0, 0, 0}, {0, 0, -0.0002f}, false},
        {{0, 0, 0}, {209.7152f, 0, 0}, false}, // 2^21 cells apart, so in one cell of the grid's keys
    };
    for (const Case& c : cases) {
        Surface surface;
        const int first = surface.AddPoint(c.First);
        const int second = surface.AddPoint(c.Second);
        EXPECT_EQ(second == first, c.IsOne) << c.Second.x << " " << c.Second.y << " " << c.Second.z;
        EXPECT_EQ(surface.Points.size(), c.IsOne ? 1u : 2u);
    }
}

TEST(SurfaceTest, APointNearTwoOthersBecomesTheOneAddedFirst) {
    Surface surface;
    EXPECT_EQ(surface.AddPoint({0.00012f, 0, 0}), 0);
    EXPECT_EQ(surface.AddPoint({0, 0, 0}), 1);
    EXPECT_EQ(surface.AddPoint({0.00006f, 0, 0}), 0);
}

TEST(SurfaceTest, ASealedSurfaceFindsItsPointsWhereTheyWereMovedTo) {
    Surface surface;
    surface.AddPoint({0, 0, 0});
    surface.AddPoint({1, 0, 0});
    surface.Points[1] = {5, 0, 0};
    surface.Seal();
    EXPECT_EQ(surface.AddPoint({5, 0, 0}), 1);
    EXPECT_EQ(surface.AddPoint({1, 0, 0}), 2);
    EXPECT_EQ(surface.AddPoint({0, 0, 0.00005f}), 0);
}

} // namespace
} // namespace gm::models
