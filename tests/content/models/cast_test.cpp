/*
 * Holds the car models to what the rest of the game relies on. One group of tests walks every
 * model in the cast and measures its meshes, its bounds and the nodes that a rig or a set of
 * scraps hangs in the scene. The others pick a car by name to look at what happens over time: a
 * blink, and how long a scrap mesh lives once its wrecks are gone.
 */
#include "content/models/cars/car_rig.h"
#include "content/models/cars/car_scraps.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace gm::models {
namespace {

using CastTest = EngineTest;

// The ceiling for the visible mesh; the shadow mesh is held to a third of it. The division is
// between whole numbers, so an enemy's shadow may have 566 triangles (1700 / 3) and a player's
// 1433. A kind with no case of its own gets the tightest budget.
int TriangleBudget(CarKind kind) {
    switch (kind) {
    case CarKind::Player:
    case CarKind::Boss: return 4300;
    case CarKind::Enemy: return 1700;
    default: return 1200;
    }
}

TEST_F(CastTest, CarsKeepToTheirBudgetsAndStandOnTheGround) {
    for (const CarModel& car : Cast()) {
        SCOPED_TRACE(car.Name);
        EXPECT_LE(car.Model.mesh()->TriangleCount(), TriangleBudget(car.Kind));
        EXPECT_LE(car.Model.shadowMesh()->TriangleCount(), TriangleBudget(car.Kind) / 3);
        EXPECT_NEAR(car.Model.bounds().Min.y, 0, 0.06f);
        EXPECT_TRUE(car.Model.bounds().Contains(car.Hull.Max));
        // Lighting normals must be of unit length to within 0.01, while an outline normal may have
        // any length as long as no part of it is infinite or NaN.
        const auto sound = [](const Vertex& vertex) {
            return std::abs(vertex.Normal.Length() - 1) < 0.01f && std::isfinite(vertex.OutlineNormal.Length());
        };
        EXPECT_TRUE(std::ranges::all_of(car.Model.mesh()->Vertices, sound));
    }
}

TEST_F(CastTest, RigsHaveWhatTheTemplatesWire) {
    for (const CarModel& car : Cast()) {
        SCOPED_TRACE(car.Name);
        const CarRig rig = AddCar(Node::Create("car"), "art", car);
        ASSERT_TRUE(rig.Body && rig.Turret && rig.RamLeft && rig.RamRight && rig.Mouth && rig.BombDrop);
        ASSERT_THAT(rig.Wheels.size(), testing::AllOf(testing::Ge(3u), testing::Le(8u)));
        // The order of the wheels matters: 0 is on the left, 1 is its mirror image across x, and 2
        // stands further back than 0.
        EXPECT_LT(rig.Wheels[0]->Position().x, 0);
        EXPECT_TRUE(IsNear(rig.Wheels[1]->Position(), rig.Wheels[0]->Position() * Vec3{-1, 1, 1}));
        EXPECT_GT(rig.Wheels[0]->Position().z, rig.Wheels[2]->Position().z);
        EXPECT_TRUE(IsNear(rig.Wheels[0]->Right(), Vec3::Right));
        EXPECT_TRUE(IsNear(rig.RamLeft->Forward(), Vec3::Left));
        EXPECT_FALSE(car.Hull.Contains(rig.BombDrop->Position()));
        // Comparing two truth values tests both ways: a civil car fails if it has both jaw hinges,
        // any other car if it lacks one. The two checks below work alike.
        EXPECT_EQ(rig.UpperJaw.Hinge && rig.LowerJaw.Hinge, car.Kind != CarKind::Civil);
        EXPECT_EQ(rig.Gadgets.size() == 4 && rig.Drones.size() == 4, car.Kind == CarKind::Player);
        EXPECT_EQ(rig.MainGun && rig.Barrel && rig.Muzzle, car.Name == "ironclad");
    }
    EXPECT_EQ(AddCar(Node::Create("car"), "art", CarNamed("compactor")).Wheels[2]->Name(), "roller");
}

TEST_F(CastTest, ACarBlinksAndOpensItsEyesAgain) {
    const CarRig rig = AddCar(Node::Create("car"), "art", CarNamed("gator"));
    const Node& lid = PartOf(*rig.Root, "lid_l");
    const Quat open = lid.LocalRotation();
    // The lid is read live through its reference, while the open pose was copied before any frame
    // ran. It must swing more than 80 away and then return exactly, not nearly.
    EXPECT_TRUE(RunUntil([&] { return Angle(lid.LocalRotation(), open) > 80; }));
    EXPECT_TRUE(RunUntil([&] { return Angle(lid.LocalRotation(), open) == 0; }));
}

TEST_F(CastTest, ScrapsAreAFewPiecesEachCentredOnItsNode) {
    for (const CarModel& car : Cast()) {
        SCOPED_TRACE(car.Name);
        const std::vector<ScrapPiece> pieces = AddScraps(Node::Create("wreck"), car);
        EXPECT_THAT(pieces.size(), testing::AllOf(testing::Ge(7u), testing::Le(11u)));
        for (const ScrapPiece& piece : pieces) {
            const Bounds bounds = piece.Art->Get<MeshRenderer>()->GetMesh()->ComputeBounds();
            // A box centred on its node reaches half its size along each axis, so a piece 2 long
            // ends at 1.
            EXPECT_TRUE(IsNear(bounds.Max, piece.Size / 2));
        }
    }
}

// A session meets every kind of car; each one's scraps are shared by its wrecks in a scene, and go once none holds
// them.
TEST_F(CastTest, ScrapsAreSharedWhileAWreckHoldsThemAndGoAfter) {
    const CarModel& car = CarNamed("nipper");
    const auto meshOf = [](const std::vector<ScrapPiece>& pieces) {
        return pieces[0].Art->Get<MeshRenderer>()->GetMesh();
    };
    Node& first = Node::Create("wreck");
    Node& second = Node::Create("wreck");
    // A weak pointer keeps nothing alive, and the returned pieces die with this statement, so from
    // here on the mesh lasts only as long as the scene holds it.
    const std::weak_ptr<const Mesh> shared = meshOf(AddScraps(first, car));
    EXPECT_EQ(meshOf(AddScraps(second, car)), shared.lock());

    first.DestroyNow();
    second.DestroyNow();
    RunFrames(1);
    EXPECT_TRUE(shared.expired());
    EXPECT_TRUE(meshOf(AddScraps(Node::Create("wreck"), car))) << "and are made again for the next";
}

} // namespace
} // namespace gm::models
