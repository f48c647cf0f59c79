/*
 * Draws small models through a Builder and checks the meshes that come out: solids are closed and
 * face outward, hard edges keep their normals, and shapes and mounts follow their part on either
 * side of a mirror. The later tests move between registered scenes with Show and watch a mesh
 * through a weak pointer. There a mesh lasts while a scene or the test itself holds it, and a new
 * one is made when a scene next shows the model.
 */
#include "content/kit/model/model.h"
#include "content/models/cars/car_model.h"
#include "content/models/cars/car_scraps.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace gm::models {
namespace {

using ModelTest = EngineTest;

// Negative for a mesh that is inside out. It is taken about a far point, so that a hole makes it wildly wrong.
float VolumeOf(const Mesh& mesh) {
    double volume = 0;
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.Vertices[mesh.Indices[i + k]].Position - Vec3{11, 7, 5}; };
        // Each triangle adds the signed volume of the tetrahedron it forms with the far point. On
        // a closed solid the parts outside it cancel and its own volume is left.
        volume += Dot(corner(0), Cross(corner(1) - corner(0), corner(2) - corner(0))) / 6;
    }
    return static_cast<float>(volume);
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwardHoweverTheyAreDrawn) {
    struct Case {
        const char* Name;
        ModelFunction Draw;
        float Volume;
    };
    // The volumes follow from the arguments: Box takes full sizes, 1 * 2 * 3 = 6, but Sphere takes
    // radii, 4/3 * pi * 1 * 2 * 1 = 8 * pi / 3. The concave outline is a square of 4 less a corner
    // of 1, so 3 at a depth of 1.
    const Case cases[] = {
        {"box", [](Builder& m) { m.Box({1, 2, 3}, kRed); }, 6},
        {"sphere", [](Builder& m) { m.Sphere({1, 2, 1}, kRed); }, 8 * kPi / 3},
        {"dome", [](Builder& m) { m.Dome({1, 1, 1}, kRed); }, 2 * kPi / 3},
        {"cylinder", [](Builder& m) { m.Cylinder(1, 2, kRed).AlongX(); }, 2 * kPi},
        {"lathe from the top down", [](Builder& m) { m.Lathe({{0, 3}, {1, 0}, {0, 0}}, kRed); }, kPi},
        {"half torus", [](Builder& m) { m.Torus(2, 0.5f, kRed, 180); }, kPi * kPi / 2},
        {"concave, clockwise", [](Builder& m) { m.Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1, kRed); },
         3},
        {"profile", [](Builder& m) { m.Profile({{0, 0}, {2, 0}, {0, 2}}, 1, kRed); }, 2},
        {"loft from front to back", [](Builder& m) { m.Loft({{1, 1, -1, 1}, {-1, 1, -1, 1}}, kRed, 2); }, 2 * kPi},
        {"tube", [](Builder& m) { m.Tube({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 1, kRed); }, 4 * kPi},
        {"mirrored", [](Builder& m) { m.Mirror([&] { m.Box({1, 1, 1}, kRed).At(2, 0, 0); }); }, 2},
    };
    // Six per cent leaves room for flat facets that fall short of a true curve. A wrong winding
    // misses by far more: if one of the two mirrored boxes were inside out, 1 and -1 would add up
    // to 0, not 2.
    for (const Case& shape : cases)
        EXPECT_NEAR(VolumeOf(*Model(shape.Draw).mesh(Detail::Fine)), shape.Volume, shape.Volume * 0.06f) << shape.Name;
}

TEST_F(ModelTest, HardEdgesKeepTheirNormalsButShareOneOutline) {
    const Model cube([](Builder& m) { m.Box({2, 2, 2}, kRed, 0); });
    // Six faces of four corners: the three faces that meet at a corner each need their own vertex
    // there to keep their own normal.
    EXPECT_EQ(cube.mesh()->Vertices.size(), 24u);
    for (const Vertex& vertex : cube.mesh()->Vertices) {
        // Each face lies 1 from the centre, so a flat normal gives 1 here. One smoothed over the
        // corner (1, 1, 1) would give about 1.73.
        EXPECT_NEAR(Dot(vertex.Normal, vertex.Position), 1, 1e-4f);
        EXPECT_TRUE(IsNear(vertex.OutlineNormal, vertex.Position.Normalized()));
    }
}

void Crab(Builder& m) {
    // From the inside out: the turn takes the hand's (0, 0, 1) to (1, 0, 0), the arm's place makes
    // it (2, 0, 0), and the group doubles and lifts it to (4, 1, 0).
    m.Group(At(0, 1, 0).Scale(2), [&] {
        m.Mirror([&] {
            m.Part("arm", At(1, 0, 0).Turn(0, 90, 0), [&] {
                m.Sphere(0.1f, kRed).At(0, 0, 1);
                m.Mount("hand", At(0, 0, 1));
            });
        });
    });
}

TEST_F(ModelTest, ShapesAndMountsFollowTheirPartOnBothSides) {
    Node& crab = Add(Node::Create("beach"), "crab", Crab);
    EXPECT_TRUE(IsNear(PartOf(crab, "hand_r").Position(), {4, 1, 0}));
    EXPECT_TRUE(IsNear(PartOf(crab, "hand_l").Position(), {-4, 1, 0}));
    // The group's scale goes into positions and shapes but not into the mount's node, so what
    // hangs on a hand keeps its own size.
    EXPECT_TRUE(IsNear(PartOf(crab, "hand_l").WorldScale(), Vec3::One));
    EXPECT_THROW(PartOf(crab, "hand"), std::invalid_argument);

    // With its turn undone the left arm still stands at (-2, 1, 0), and its hand lies 2 along z
    // from there, at (-2, 1, 2). The right arm stays as it was.
    PartOf(crab, "arm_l").SetLocalEuler({});
    const MeshRenderer& renderer = *crab.Get<MeshRenderer>();
    const Mesh& mesh = *renderer.GetMesh();
    for (const Vertex& vertex : mesh.Vertices) {
        Mat4 toWorld;
        ASSERT_TRUE(renderer.BoneToWorld(mesh, vertex.Bone, toWorld));
        // The mesh keeps the positions as drawn, so the sign of x tells the side even after the
        // arm has moved.
        const Vec3 hand = vertex.Position.x > 0 ? Vec3{4, 1, 0} : Vec3{-2, 1, 2};
        EXPECT_NEAR(Distance(toWorld.TransformPoint(vertex.Position), hand), 0.2f, 1e-3f);
    }
    // A second node drawn by the same function shares the mesh, although an arm of the first has
    // been posed: poses live in the nodes.
    EXPECT_EQ(Add(crab, "twin", Crab).Get<MeshRenderer>()->GetMesh(), renderer.GetMesh());
}

class ModelMemoryTest : public GameTest {
protected:
    const Model& _shown = Model::Named("test/shown in one scene", [](Builder& m) { m.Box({1, 1, 1}, kRed); });
    // Kept by the cast, apart from the models of names and functions: the loading screen turns one at every change.
    const Model& _car = Cast(CarKind::Player).front().Model;

    ModelMemoryTest() {
        Scenes::Register("test/with the model", [this](Node& root) { Add(root, "box", _shown); });
        Scenes::Register("test/with the car", [this](Node& root) { Add(root, "car", _car); });
        Scenes::Register("test/with a wreck", [](Node& root) { AddScraps(root, Cast(CarKind::Player).front()); });
        Scenes::Register("test/without", [](Node&) {});
    }

    void Show(const std::string& scene) {
        Scenes::Load(scene);
        RunFrames(2);
    }
};

// A long session would otherwise keep the meshes of every scene it passed through, the planet's and every car's that
// the loading screen showed among them.
TEST_F(ModelMemoryTest, AMeshGoesOnceNoSceneShowsItAndComesBackWhenOneDoes) {
    for (const auto& [scene, model] : {std::pair{"test/with the model", &_shown}, {"test/with the car", &_car}}) {
        SCOPED_TRACE(scene);
        Show(scene);
        // The weak pointer keeps the test from holding the mesh alive. The vertex count is taken
        // now, since nothing will be left to compare with once the mesh has gone.
        const std::weak_ptr<const Mesh> first = model->mesh();
        const size_t vertices = first.lock()->Vertices.size();
        Show(scene); // loaded again: the new scene holds it before the old one goes
        EXPECT_EQ(model->mesh(), first.lock());

        Show("test/without");
        EXPECT_TRUE(first.expired());
        Show(scene);
        ASSERT_TRUE(model->mesh());
        EXPECT_EQ(model->mesh()->Vertices.size(), vertices);
    }
}

// Each town car and enemy that a level builds keeps the pieces it bursts into.
TEST_F(ModelMemoryTest, AWrecksPiecesGoWithTheLastSceneThatShowsThem) {
    // Looked up afresh at each call, because every load of the scene makes new nodes.
    const auto shell = [] { return FindNode("scrap_shell")->FindDescendant("art")->Get<MeshRenderer>()->GetMesh(); };
    Show("test/with a wreck");
    const std::weak_ptr<const Mesh> first = shell();
    const size_t vertices = first.lock()->Vertices.size();
    Show("test/with a wreck");
    EXPECT_EQ(shell(), first.lock());

    Show("test/without");
    EXPECT_TRUE(first.expired());
    Show("test/with a wreck");
    EXPECT_EQ(shell()->Vertices.size(), vertices);
}

TEST_F(ModelMemoryTest, AMeshHeldOutsideAnySceneStays) {
    Show("test/with the model");
    const MeshPtr held = _shown.mesh(); // as a pool of effects holds its debris
    Show("test/without");
    EXPECT_EQ(_shown.mesh(), held);
}

} // namespace
} // namespace gm::models
