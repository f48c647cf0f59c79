/*
 * Checks which trigger and collision events reach which node, and what rays and overlap queries
 * find. Nodes carry a ContactLog whose lines hold the event and the other node's name, so names
 * given at creation matter in the expectations. Most tests advance by exact physics steps, because
 * a lasting trigger contact is reported once per step. Several hooks change or destroy their own
 * node while events are being delivered.
 */
#include "engine/physics/physics_test.h"

namespace gm {
namespace {

using Contacts = PhysicsTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Contacts, ASensorHearsTheGroundOnEveryStepButNeverItsOwnBody) {
    MeshGround();
    RigidBody& car = Crate({0, 0.5f, 0});
    Node& sensor = car.node().AddChild("sensor", Vec3{0, -0.5f, 0});
    // The sensor is centred on the crate's underside and reaches 0.15 into the ground, so it
    // touches even at rest.
    AddTrigger<BoxCollider>(sensor, Vec3{0.8f, 0.3f, 0.8f});
    auto& atSensor = sensor.Add<ContactLog>();
    auto& atBody = car.node().Add<ContactLog>();
    RunSteps(100);
    ASSERT_TRUE(car.IsSleeping());
    // The body's node hears its child's trigger too. The count of 100 includes the step of the
    // enter and goes on while the body sleeps, and the many triangles of the ground count as one
    // collider.
    for (const ContactLog* log : {&atSensor, &atBody}) {
        EXPECT_EQ(log->Count("enter:ground"), 1);
        EXPECT_EQ(log->Count("stay:ground"), 100);
        EXPECT_EQ(log->Count("enter:crate") + log->Count("enter:sensor"), 0);
    }
    car.SetVelocity({0, 8, 0});
    RunSteps(5);
    EXPECT_EQ(atSensor.Lines.back(), "exit:ground");
}

TEST_F(Contacts, TriggersNeedABodyOnOneSideAndFireWhenSwitchedOn) {
    MeshGround();
    Node& zone = Place("zone", {});
    auto& trigger = AddTrigger<SphereCollider>(zone, 3.f);
    auto& log = zone.Add<ContactLog>();
    RunSteps(2);
    // Zone and ground both lack a body, so their overlap is not reported.
    EXPECT_THAT(log.Lines, IsEmpty());

    Node& drone = Place("drone", {0, 2, 0});
    AddTrigger<CapsuleCollider>(drone, 0.3f, 1.f);
    drone.Add<RigidBody>().SetKinematic(true);
    RunSteps(1);
    // Switching off and on between two steps makes the trigger forget the drone: a second enter
    // follows without an exit.
    trigger.SetEnabled(false);
    trigger.SetEnabled(true);
    RunSteps(1);
    // The drone's capsule reaches down to y = 1.5, so a radius of 1 no longer touches it.
    trigger.SetRadius(1);
    RunSteps(1);
    EXPECT_THAT(log.Lines, ElementsAre("enter:drone", "stay:drone", "enter:drone", "stay:drone", "exit:drone"));
}

TEST_F(Contacts, ContactsAreDroppedForANodeThatLeavesMeanwhile) {
    Physics::SetLayersMeet(0, 23, false);
    const Action<Node&> ways[] = {[](Node& node) { node.SetActive(false); }, [](Node& node) { node.SetLayer(23); },
                                  [](Node& node) { node.DestroyNow(); }};
    // Both crates overlap the pickup, so two enters are due in the same step. The first makes the
    // pickup leave, and the second, like the later stays, must not be delivered.
    Floating({-0.6f, 0, 0});
    Floating({0.6f, 0, 0});
    for (const auto& leave : ways) {
        Node& pickup = Place("pickup", {});
        AddTrigger<SphereCollider>(pickup, 1.f);
        int heard = 0;
        pickup.Add<ContactLog>().Then = [&] {
            ++heard;
            leave(pickup);
        };
        RunSteps(2);
        EXPECT_EQ(heard, 1);
    }
}

TEST_F(Contacts, CollisionsTellBothSidesAndFollowEachCollidersLayer) {
    Physics::SetLayersMeet(0, 5, false);
    Node& floor = Block("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& atFloor = floor.Add<ContactLog>();
    RigidBody& crate = Crate({0, 1.5f, 0});
    Node& ghost = crate.node().AddChild("ghost", Vec3{0, -0.8f, 0});
    // The ghost reaches 1.3 below the crate's centre. If it met the floor, the crate would come to
    // rest at y = 1.3 instead of 0.5.
    ghost.SetLayer(5);
    ghost.Add<BoxCollider>();
    auto& atCrate = crate.node().Add<ContactLog>();
    RunSeconds(1.5f);

    EXPECT_NEAR(crate.node().Position().y, 0.5f, 0.02f);
    EXPECT_THAT(atFloor.Lines, ElementsAre("hit:crate"));
    // Each side gets the normal that points towards itself.
    EXPECT_TRUE(IsNear(atCrate.Contact.Normal, Vec3::Up));
    EXPECT_TRUE(IsNear(atFloor.Contact.Normal, Vec3::Down));
    EXPECT_NEAR(atCrate.Contact.Point.y, 0, 0.1f);

    crate.node().SetLayer(5);
    RunSeconds(1);
    EXPECT_LT(crate.node().Position().y, -2);
}

TEST_F(Contacts, HooksMayChangeAnythingAtAnyTime) {
    Physics::SetLayersMeet(1, 2, false);
    MeshGround();
    RefList<Node> things(24);
    // Hands out the slot itself, not a copy, so that the loop below can refill it once its node is
    // destroyed.
    const auto any = [&]() -> Ref<Node>& { return things[Random().Range(0, static_cast<int>(things.size()))]; };
    const auto coin = [] { return Random().Chance(0.6f); };
    const Action<Node&> changes[] = {[&](Node& node) { node.SetActive(coin()); },
                                     [&](Node& node) { node.DestroyNow(); },
                                     [&](Node& node) { node.SetLayer(Random().Range(0, 3)); },
                                     [&](Node& node) { node.SetPosition(Random().InsideUnitSphere() * 2 + Vec3::Up); },
                                     [&](Node& node) { node.SetLocalScale(Random().Range(0, 3) * 0.6f); },
                                     [&](Node& node) { node.GetOrAdd<RigidBody>().SetKinematic(!coin()); },
                                     [&](Node& node) { node.GetOrAdd<RigidBody>().DestroyComponentNow(); },
                                     [&](Node& node) { node.Get<Collider>()->SetTrigger(!coin()); },
                                     [&](Node& node) { node.Get<Collider>()->SetEnabled(coin()); },
                                     [&](Node& node) { node.Get<BoxCollider>()->SetRounding(coin() * 0.2f); },
                                     [&](Node& node) { Physics::OverlapSphere(node.Position(), 3); },
                                     [&](Node& node) {
                                         // A node must not end up below itself, so a parent within
                                         // its own subtree is passed over. An empty slot detaches
                                         // the node.
                                         if (const Ref<Node> parent = any(); !parent || !parent->IsWithin(node))
                                             node.SetParent(parent);
                                     }};
    int changed = 0;
    // Called once per frame and also from inside contact hooks. The changes are taken in turn, so
    // more than 300 of them mean at least 25 of each of the 12 kinds.
    const auto meddle = [&] {
        if (const Ref<Node> node = any(); node && Random().Chance(0.1f))
            changes[changed++ % std::size(changes)](*node);
    };
    for (int frame = 0; frame < 600; ++frame) {
        if (Ref<Node>& place = any(); !place) {
            place = Crate(Random().InsideUnitSphere() + Vec3::Up).node();
            place->Add<ContactLog>().Then = meddle;
        }
        meddle();
        RunFrames();
    }
    // The call in the loop makes only about 60 changes, a tenth of 600 frames. The rest must come
    // from hooks, which shows that contacts really kept happening.
    EXPECT_GT(changed, 300);
    // Whatever was done to them, the colliders still live must be found by a query at their own
    // centre.
    for (const Ref<Collider>& collider : FindComponents<Collider>()) {
        if (collider->IsLive())
            EXPECT_THAT(Physics::OverlapSphere(collider->WorldBounds().Center(), 0.1f), testing::Contains(collider));
    }
}

TEST_F(Contacts, RaysSeeTriggersAndFreshMovesButNotWhatTheyStartIn) {
    MeshGround().SetLayer(13);
    Block("self", {0, 1, 0});
    Place("ball", {0, 1, 0}).Add<SphereCollider>();
    Node& wall = Block("wall", {0, 1, 10}, {100, 4, 2});
    wall.SetLayer(11);
    Node& zone = Place("zone", {50, 0, 0});
    AddTrigger<SphereCollider>(zone, 1.f);
    RunSteps(1);
    // No step runs between this move and the ray, which must find the zone at its new place.
    zone.SetPosition({0, 1, 5});

    // The direction is three units long, but the distance is in world units: 5 to the centre less
    // the radius of 1. The block and the ball around the start are passed over.
    const auto any = Physics::Raycast({0, 1, 0}, {0, 0, 3}, 20);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->Other->node().Name(), "zone");
    EXPECT_NEAR(any->Distance, 4, 0.02f);

    const auto masked = Physics::Raycast({0, 1, 0}, Vec3::Forward, 20, MaskOf(11, 13));
    ASSERT_TRUE(masked);
    EXPECT_TRUE(IsNear(masked->Point, {0, 1, 9}));
    EXPECT_TRUE(IsNear(masked->Normal, Vec3::Back));
    // The wall's near face is at z = 9, just out of reach.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vec3::Forward, 8.9f, MaskOf(11)));
    wall.SetLayer(12);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vec3::Forward, 20, MaskOf(11))) << "a layer change counts at once";
    wall.SetLayer(11);

    const auto down = Physics::Raycast({0, 1, 0}, Vec3::Down, kInfinity);
    ASSERT_TRUE(down);
    EXPECT_TRUE(IsNear(down->Normal, Vec3::Up));
}

TEST_F(Contacts, OverlapsGiveEachColliderOnceNearestFirst) {
    MeshGround().SetLayer(13);
    // Created from the far end, so creation order cannot pass for nearest first.
    for (int i = 300; i > 0; --i)
        Block(std::to_string(i), {i * 2.f, 0, 0});
    // Its nearest edge is about 6.4 away, outside the sphere, though inside the box that encloses
    // the sphere.
    Block("beyond the round side", {-5, 0, 5});
    const auto names = [](const RefList<Collider>& found) {
        std::vector<std::string> all;
        for (const auto& collider : found)
            all.push_back(collider->node().Name());
        return all;
    };
    // The cubes begin at x = 1.5, 3.5, 5.5 and 7.5, so the fourth is beyond 6. The ground contains
    // the centre and comes first.
    EXPECT_THAT(names(Physics::OverlapSphere({}, 6)), ElementsAre("ground", "1", "2", "3"));
    EXPECT_THAT(names(Physics::OverlapSphere({}, 6, MaskOf(0), 2)), ElementsAre("1", "2"));
}

} // namespace
} // namespace gm
