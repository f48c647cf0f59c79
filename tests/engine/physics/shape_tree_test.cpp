#include <limits>

#include "engine/physics/physics_test.h"

namespace gm {
namespace {

using ShapeTree = PhysicsTest;

// A level files its things row by row, and the tree is rebuilt as it grows. One thing whose pose is not a number
// (a bad height under it, say) once made that rebuild lose shapes and keep pointers to freed branches.
TEST_F(ShapeTree, AThingWithNoPlaceLeavesEveryOtherFindable) {
    constexpr int kSide = 16;
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    std::vector<Node*> blocks;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            blocks.push_back(&Block("block", {3.f * column, 0, 3.f * row}));
            if (row == kSide / 2 && column == 0)
                Block("lost", {kNaN, 0, kNaN});
        }
        RunFrames(); // so that each row is filed before the next
    }
    RunSteps(1);
    ExpectError("\"lost\" has no place");

    for (const Node* block : blocks) {
        const auto found = Physics::OverlapSphere(block->Position(), 0.1f);
        ASSERT_EQ(found.size(), 1u) << "at x " << block->Position().x << ", z " << block->Position().z;
        EXPECT_EQ(&found.front()->node(), block);
    }
    for (Node* block : blocks)
        block->DestroyNow();
    RunSteps(1);
    EXPECT_TRUE(Physics::OverlapSphere({20, 0, 20}, 100).empty());
}

} // namespace
} // namespace gm
