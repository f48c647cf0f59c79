/*
 * Checks how rigid bodies move: forces, drag, constraints, sleep, fast shots, sliding and
 * repeatability. Most expected values are worked out by hand from a step of 0.02 seconds and 60
 * frames a second. Bodies without gravity or angular drag keep the arithmetic free of other
 * influences, and the sliding tests use sledges without friction for the same reason.
 */
#include "engine/physics/physics_test.h"

namespace gm {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, ForcesAddUpAndLastOneStep) {
    // The forces add up to 10 along x, since the yaw of 90 turns the relative one from z to x.
    // With mass 4 and a step of 0.02, Force gives 10 / 4 * 0.02 = 0.05; Acceleration leaves out
    // the mass, Impulse the time, and VelocityChange both.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        RigidBody& body = Floating({}, 4);
        body.node().SetEuler({0, 90, 0});
        body.AddForce({6, 0, 0}, mode);
        body.AddRelativeForce({0, 0, 4}, mode);
        body.AddTorque({0, 0.1f, 0}, mode);
        // Three steps, not one, so that a force still acting after its first step would show as a
        // higher speed.
        RunSteps(3);
        EXPECT_TRUE(IsNear(body.Velocity(), {speed, 0, 0}));
        const bool resisted = mode == ForceMode::Force || mode == ForceMode::Impulse;
        EXPECT_NEAR(body.AngularVelocity().y, speed / 100 * (resisted ? 6 : 1), 1e-4); // a unit cube's inertia is m / 6
        body.node().DestroyNow();
    }
}

TEST_F(Bodies, DragAndExplosionsAreLinear) {
    RigidBody& dragged = Floating({0, 50, 0});
    dragged.Drag = 5;
    dragged.SetVelocity({10, 0, 0});
    RigidBody& near = Floating({2.5f, 0, 0});
    RigidBody& far = Floating({0, 0, 11});
    for (RigidBody* body : {&near, &far})
        body->AddExplosionForce(100, {}, 10);
    RunSteps(1);
    // One step takes 5 * 0.02, a tenth, off the speed of 10.
    EXPECT_NEAR(dragged.Velocity().x, 9, 1e-4);
    // At 2.5 of a radius of 10, three quarters of the force is left: 75 * 0.02 = 1.5. The other
    // body lies at 11, outside the radius.
    EXPECT_TRUE(IsNear(near.Velocity(), {1.5f, 0, 0}));
    EXPECT_EQ(far.Velocity(), Vec3::Zero);
}

TEST_F(Bodies, WritingThePoseKeepsTheVelocityAndSwitchingKinematicClearsIt) {
    RigidBody& body = Floating({});
    body.SetVelocity({0, 0, 5});
    RunFrames(7);
    body.node().SetPosition({30, 0, 0});
    RunSteps(10);
    // Ten steps at speed 5 cover 1 unit from the new place. The tolerance leaves room for one step
    // of 0.1, as the shown position may lie between two steps.
    EXPECT_TRUE(IsNear(body.node().Position(), {30, 0, 1}, 0.11f));

    body.SetAngularVelocity({0, 3, 0});
    // This impulse is still waiting when the body turns kinematic, and it must be dropped along
    // with the velocities.
    body.AddForce({100, 0, 0}, ForceMode::Impulse);
    body.SetKinematic(true);
    body.SetKinematic(false);
    RunSteps(2);
    EXPECT_EQ(body.Velocity(), Vec3::Zero);
    EXPECT_EQ(body.AngularVelocity(), Vec3::Zero);
}

TEST_F(Bodies, ConstraintsHoldThroughAnImpact) {
    // The post is off the body's path by 0.6, so the impact would make the body spin if rotation
    // were free. Its near face is at z = 2.5, which stops the unit cube at about 2.
    Block("post", {0.6f, 0, 3});
    RigidBody& body = Floating({});
    body.SetConstraints(Freeze::PositionY);
    body.SetFreezeRotation(true);
    body.SetVelocity({0, 4, 8});
    RunSeconds(1);
    EXPECT_NEAR(body.node().Position().y, 0, 1e-3);
    EXPECT_LT(body.node().Position().z, 2.1f);
    EXPECT_EQ(Angle(body.node().Rotation(), Quat::Identity), 0);
}

TEST_F(Bodies, ShowAnEvenMotionAlsoWhileSteered) {
    RigidBody& body = Floating({});
    Node& node = body.node();
    body.SetVelocity({12, 0, 0});
    node.Add<EachStep>([&] { node.Rotate({0, 3, 0}); });
    RunFrames(5);
    for (int frame = 0; frame < 30; ++frame) {
        const Vec3 position = node.Position(), forward = node.Forward();
        RunFrames();
        // 12 units a second make 0.2 per frame, and 3 degrees per step make 150 a second, or 2.5
        // per frame. Without smoothing between steps, a frame would show 0.24 or nothing.
        EXPECT_NEAR(node.Position().x - position.x, 0.2f, 0.002f);
        EXPECT_NEAR(SignedAngle(forward, node.Forward(), Vec3::Up), 2.5f, 0.03f);
    }
}

TEST_F(Bodies, BelowAMovingBodyOnlyKinematicOnesRideAlong) {
    RigidBody& carrier = Floating({});
    carrier.SetVelocity({5, 0, 0});
    RigidBody& loose = Floating({0, 5, 0});
    RigidBody& rider = Floating({0, 10, 0});
    rider.SetKinematic(true);
    for (RigidBody* body : {&loose, &rider})
        body->node().SetParent(carrier.node());
    RunSeconds(2);
    // The carrier has moved 10 along x. The loose body stays where it was although its node is a
    // child, while the rider's collider, not just its node, must be found at the new place.
    EXPECT_TRUE(IsNear(loose.node().Position(), {0, 5, 0}));
    EXPECT_THAT(Physics::OverlapSphere({10, 10, 0}, 0.1f), testing::SizeIs(1));
}

TEST_F(Bodies, ASleeperIsPushedByAMovedColliderAndFallsWhenItsGroundGoes) {
    Node& ground = MeshGround();
    RigidBody& crate = Crate({0, 0.5f, 0});
    auto& log = crate.node().Add<ContactLog>();
    ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }));

    Node& press = Block("press", {-3, 1, 0}, {1, 2, 4});
    // The press has no body and is moved only through its node, by 5 units in 50 steps. Its front
    // ends at x = 2.5, which puts the centre of the pushed crate near 3.
    auto& mover = press.Add<EachStep>([&] { press.Translate({0.1f, 0, 0}); });
    RunSteps(50);
    mover.SetEnabled(false);
    EXPECT_GT(crate.node().Position().x, 2.7f);
    EXPECT_GE(log.Count("hit:press"), 1);

    // The crate has to be asleep again, so that only the loss of its ground can set it moving.
    ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }));
    ground.DestroyNow();
    RunSeconds(1);
    EXPECT_LT(crate.node().Position().y, -2);
}

TEST_F(Bodies, FastShotsDoNotTunnel) {
    MeshGround();
    Block("fence", {0, 5, 10}, {4, 4, 0.1f});
    // The shots cover about 3.5 and 2.8 units per step, far more than the fence's 0.1 or the
    // ground mesh, which has no thickness.
    const std::pair<Vec3, std::string> shots[] = {{{0, 0, 173}, "hit:fence"}, {{30, -140, 0}, "hit:ground"}};
    for (const auto& [velocity, expected] : shots) {
        Node& shot = Place("shot", {0, 5, 0});
        shot.Add<SphereCollider>(0.1f);
        shot.Add<RigidBody>().SetVelocity(velocity);
        auto& log = shot.Add<ContactLog>();
        RunSteps(6);
        EXPECT_EQ(log.Count(expected), 1) << expected;
        EXPECT_GT(shot.Position().y, 0);
        EXPECT_LT(shot.Position().z, 10);
    }
}

// A shot held back at a car's rounded edge, parked or driving, must still be told that it hit the car.
TEST_F(Bodies, FastShotsHitMovingBodies) {
    MeshGround(40);
    const Vec3 carVelocities[] = {{0, 0, 0}, {8, 0, 0}, {0, 0, -15}, {0, 0, 12}};
    for (const Vec3 carVelocity : carVelocities) {
        // A car crossing at 8 starts 2.4 to the side, so that it is passing through the shot's
        // line when the shot gets there. For the other velocities the offset is zero.
        Node& car = Place("car", {-carVelocity.x * 0.3f, 0.6f, 7});
        car.Add<BoxCollider>(Vec3{2, 1.2f, 4}).SetRounding(0.45f);
        RigidBody& carBody = car.Add<RigidBody>(1000.f);
        carBody.SetCenterOfMass({0, -0.2f, 0});
        // The parked car is left to settle until it sleeps, so that the shot meets a body at rest.
        if (carVelocity == Vec3::Zero)
            ASSERT_TRUE(RunUntil([&] { return carBody.IsSleeping(); }));
        carBody.SetVelocity(carVelocity);
        Node& shot = Place("shot", {0, 1.15f, 0}); // just under the roof, where the rounding sets the nose back
        shot.Add<SphereCollider>(0.2f);
        RigidBody& shotBody = shot.Add<RigidBody>(0.1f);
        shotBody.SetUseGravity(false);
        shotBody.SetVelocity({0, 0, 24});
        auto& log = shot.Add<ContactLog>();
        RunSteps(40);
        EXPECT_EQ(log.Count("hit:car"), 1) << carVelocity.x << "," << carVelocity.z;
        shot.DestroyNow();
        car.DestroyNow();
    }
}

class Sliding : public PhysicsTest {
protected:
    static RigidBody& Sledge(Vec3 position, float rounding) {
        Node& node = Place("sledge", position);
        // The box is raised by half its height, which puts the node at its underside: y = 0 means
        // lying on the ground.
        auto& box = node.Add<BoxCollider>(Vec3{1.6f, 0.9f, 2.8f}, Vec3{0, 0.45f, 0});
        box.SetRounding(rounding);
        box.Friction = 0;
        RigidBody& body = node.Add<RigidBody>(10.f);
        body.SetCenterOfMass({0, 0.15f, 0});
        return body;
    }
};

TEST_F(Sliding, NothingSnagsOnSeamsOrLowKerbs) {
    Physics::SetGravity({0, -20, 0});
    MeshGround();
    // The tiles carry the ground on from the mesh's edge at z = 20 up to 60, with their tops also
    // at y = 0, so the sledge crosses from mesh to boxes and then a seam every 4 units.
    for (float z = 22; z < 60; z += 4) {
        Block("tile", {0, -1, z}, {60, 2, 4});
        Block("wall", {10, 1, z}, {1, 2, 4});
    }
    Block("kerb", {-10, 0, 30}, {6, 0.24f, 0.5f});
    CollisionMesh kerb;
    // An upright face and a flat top, 0.12 high like the box kerb. The sledges' rounding of 0.3 is
    // higher than that, so they meet the edge with a curve.
    kerb.AddQuad({-13, 0, 0}, {-7, 0, 0}, {-7, 0.12f, 0}, {-13, 0.12f, 0});
    kerb.AddQuad({-13, 0.12f, 0}, {-7, 0.12f, 0}, {-7, 0.12f, 1}, {-13, 0.12f, 1});
    Place("mesh kerb", {}).Add<MeshCollider>(kerb);

    RigidBody& overSeams = Sledge({0.3f, 0, -18}, 0.3f);
    RigidBody& overKerbs = Sledge({-10, 0, -18}, 0.3f);
    // Half its width of 1.6 added to 8.7 gives 9.5, the face of the wall.
    RigidBody& alongWall = Sledge({8.7f, 0, 22}, 0.3f);
    for (RigidBody* body : {&overSeams, &overKerbs, &alongWall})
        body->SetVelocity({0, 0, body == &alongWall ? 6.f : 15.f});
    // Forces last one step, so the push against the wall is renewed on each.
    alongWall.node().Add<EachStep>([&] { alongWall.AddForce({10, 0, 0}, ForceMode::Acceleration); });
    // Height is checked after each step, as a short hop would no longer show at the end. 220 steps
    // at speed 15 cover 66 units, from -18 to 48, past both kerbs and many seams.
    for (int step = 0; step < 220; ++step) {
        RunSteps(1);
        ASSERT_NEAR(overSeams.node().Position().y, 0, 0.02f) << step;
        ASSERT_LT(overKerbs.node().Position().y, 0.3f) << step;
    }
    EXPECT_NEAR(overSeams.Velocity().z, 15, 0.05f);
    EXPECT_NEAR(overKerbs.Velocity().z, 15, 0.5f);
    EXPECT_NEAR(alongWall.Velocity().z, 6, 0.1f);
}

TEST_F(Sliding, AHardLandingNeverSticksInTheGround) {
    MeshGround();
    std::vector<RigidBody*> sledges;
    for (int i = 0; i < 10; ++i) {
        sledges.push_back(&Sledge({i * 3.5f - 17, 3 + i * 0.13f, 0}, 0.3f));
        // Speeds run from 10 to 55. The fastest falls 1.1 units per step, more than the sledge's
        // height of 0.9, and the varied start heights and pitches make the landings differ.
        sledges.back()->SetVelocity({0, -10.f - 5 * i, 0});
        sledges.back()->node().SetEuler({i % 3 * 12.f, 0, 0});
    }
    RunSeconds(2);
    for (RigidBody* sledge : sledges)
        EXPECT_NEAR(sledge->node().Position().y, 0, 0.03f);
}

TEST_F(Sliding, TwoRunsOfAPileUpEndAlike) {
    const auto run = [this] {
        MeshGround();
        std::vector<RigidBody*> bodies;
        for (int i = 0; i < 30; ++i) {
            const Vec3 position = Random().InsideUnitSphere() * 8 + Vec3::Up * 9;
            bodies.push_back(i % 2 ? &Crate(position) : &Sledge(position, 0.3f));
            // Minus the position points at the origin, so the bodies all rush towards one spot and
            // pile up.
            bodies.back()->SetVelocity(-position);
        }
        RunSeconds(3);
        std::vector<Vec3> positions;
        for (RigidBody* body : bodies)
            positions.push_back(body->node().Position());
        return positions;
    };
    const std::vector<Vec3> first = run();
    // Starts the engine again, so that the second run draws the same random positions on an empty
    // scene. The results are compared exactly, without a tolerance.
    Restart();
    EXPECT_EQ(run(), first);
}

} // namespace
} // namespace gm
