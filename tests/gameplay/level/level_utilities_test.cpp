/*
 * Checks two components that act when their node is enabled: one pushes a body along the line to a
 * point, the other switches physics off. Each test builds its node inactive, sets the fields, and
 * only then enables it, so the first enabling already sees them.
 */
#include "support/game_test.h"

#include "engine/physics/physics.h"
#include "gameplay/level/objects/utilities.h"

namespace gm {
namespace {

using LevelUtilities = GameTest;

TEST_F(LevelUtilities, APushAwayFromAPointComesAgainWithEachEnabling) {
    Node& anchor = Node::Create("anchor");
    Node& crate = Node::Create("crate");
    crate.SetActive(false);
    crate.SetPosition({2, 5, 0});
    auto& body = crate.Add<RigidBody>(1.f);
    // Without gravity the push is what sets the body moving.
    body.SetUseGravity(false);
    auto& push = crate.Add<ForceToPoint>();
    push.rb = body;
    push.pointToForce = anchor;
    push.isInvert = true;
    push.forcePower = 3;

    crate.SetActive(true);
    RunFrames(2);
    EXPECT_GT(body.Velocity().x, 0) << "it went toward the point";
    // From the anchor to the crate is (2, 5, 0), of length √29, so the unit direction has x =
    // 2/√29, about 0.371.
    EXPECT_NEAR(push.LastDirection().x, std::sqrt(4.f / 29), 1e-4f);
    crate.SetActive(false);
    crate.SetPosition({-2, 5, 0});
    crate.SetActive(true);
    RunFrames(2);
    EXPECT_LT(body.Velocity().x, 0) << "it was not pushed again";
}

TEST_F(LevelUtilities, SwitchingPhysicsOffReachesOnlyWhatWasThereAtTheStart) {
    Node& tree = Node::Create("tree");
    tree.SetActive(false);
    auto& body = tree.Add<RigidBody>(1.f);
    auto& collider = tree.AddChild("branch").Add<SphereCollider>(1.f);
    tree.Add<EnableDisablePhysics>().typeOnEnableAction = EnableDisablePhysics::Type::DisablePhysics;
    tree.SetActive(true);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_FALSE(collider.IsEnabled());

    // Added after the first enabling, so it is not among the colliders switched off.
    auto& late = tree.Add<SphereCollider>(1.f);
    body.SetKinematic(false);
    tree.SetActive(false);
    tree.SetActive(true);
    EXPECT_TRUE(body.IsKinematic()) << "each enabling switches it off again";
    EXPECT_TRUE(late.IsEnabled());
}

} // namespace
} // namespace gm
