#include "content/kit/model/bake.h"
#include "content/kit/model/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "support/cluster_bytes.h"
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
    for (const Case& shape : cases)
        EXPECT_NEAR(VolumeOf(*Model(shape.Draw).mesh(Detail::Fine)), shape.Volume, shape.Volume * 0.06f) << shape.Name;
}

TEST_F(ModelTest, HardEdgesKeepTheirNormalsButShareOneOutline) {
    const Model cube([](Builder& m) { m.Box({2, 2, 2}, kRed, 0); });
    EXPECT_EQ(cube.mesh()->Vertices.size(), 24u);
    for (const Vertex& vertex : cube.mesh()->Vertices) {
        EXPECT_NEAR(Dot(vertex.Normal, vertex.Position), 1, 1e-4f);
        EXPECT_TRUE(IsNear(vertex.OutlineNormal, vertex.Position.Normalized()));
    }
}

void Crab(Builder& m) {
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
    EXPECT_TRUE(IsNear(PartOf(crab, "hand_l").WorldScale(), Vec3::One));
    EXPECT_THROW(PartOf(crab, "hand"), std::invalid_argument);

    PartOf(crab, "arm_l").SetLocalEuler({});
    const MeshRenderer& renderer = *crab.Get<MeshRenderer>();
    const Mesh& mesh = *renderer.GetMesh();
    for (const Vertex& vertex : mesh.Vertices) {
        Mat4 toWorld;
        ASSERT_TRUE(renderer.BoneToWorld(mesh, vertex.Bone, toWorld));
        const Vec3 hand = vertex.Position.x > 0 ? Vec3{4, 1, 0} : Vec3{-2, 1, 2};
        EXPECT_NEAR(Distance(toWorld.TransformPoint(vertex.Position), hand), 0.2f, 1e-3f);
    }
    EXPECT_EQ(Add(crab, "twin", Crab).Get<MeshRenderer>()->GetMesh(), renderer.GetMesh());
}

// A model that is only ever drawn is clustered a shape at a time, and draws and casts as if it had been baked whole.
TEST_F(ModelTest, AModelBakedForDrawingAloneIsClusteredAsTheWholeWouldBe) {
    const Model model([](Builder& m) {
        Crab(m);
        m.Mirror([&] { m.Box({1, 1, 1}, kRed).At(2, 0, 0); });
        m.Sphere(3, kGreen).Gloss();
        m.Box({0.1f, 0.1f, 0.1f}, kRed).FineOnly();
    });
    const Blueprint& drawing = model.blueprint();
    EXPECT_EQ(ClusterBytes(BakeDrawnOnly(drawing, Detail::Light)->Clustered()),
              ClusterBytes(ClusteredMesh(Bake(drawing, Detail::Light))));
    EXPECT_EQ(ClusterBytes(BakeShadowDrawnOnly(drawing, Detail::Light)->Clustered()),
              ClusterBytes(ClusteredMesh(BakeShadow(drawing, Detail::Light))));
    EXPECT_EQ(BakeDrawnOnly(drawing, Detail::Light)->BindPoses.size(), drawing.Joints.size());

    const Model decal([](Builder& m) { m.Box({1, 1, 1}, kRed).Decal(); });
    EXPECT_EQ(BakeShadowDrawnOnly(decal.blueprint(), Detail::Light), nullptr) << "nothing casts a shadow";
}

class ModelMemoryTest : public GameTest {
protected:
    const Model& _shown = Model::Named("test/shown in one scene", [](Builder& m) { m.Box({1, 1, 1}, kRed); });
    const Model _own{[](Builder& m) { m.Box({1, 1, 1}, kGreen); }}; // as each car of the cast keeps one

    ModelMemoryTest() {
        Scenes::Register("test/with the models", [this](Node& root) {
            Add(root, "box", _shown);
            Add(root, "car", _own);
        });
        Scenes::Register("test/without", [this](Node&) {
            _goneWhenBuilt = std::ranges::all_of(_watched, &std::weak_ptr<const Mesh>::expired);
        });
    }

    void Show(const std::string& scene) {
        Scenes::Load(scene);
        RunFrames(2);
    }

    std::vector<std::weak_ptr<const Mesh>> _watched;
    bool _goneWhenBuilt = false;
};

// A long session would otherwise keep the meshes of every scene it passed through, the planet's and every car's among
// them; and they go before the next scene is built, or the loading screen's car would stand beside the map's planet in
// the making.
TEST_F(ModelMemoryTest, AMeshGoesBeforeTheNextSceneIsBuiltAndComesBackWhenOneShowsIt) {
    Show("test/with the models");
    _watched = {_shown.mesh(), _shown.shadowMesh(), _own.mesh()};
    Show("test/without");
    EXPECT_TRUE(_goneWhenBuilt);
    Show("test/with the models");
    ASSERT_TRUE(_shown.mesh());
    EXPECT_EQ(_shown.mesh()->Vertices.size(), 24u);
}

// The shop's first visit photographs tens of models, which would otherwise stay until the scene changes.
TEST_F(ModelMemoryTest, AModelBuiltForAPictureGoesWithItUnlessASceneShowsIt) {
    Node& picture = Node::Create("picture");
    _own.BuildOnce(picture, Detail::Light);
    const std::weak_ptr<const Mesh> taken = picture.Get<MeshRenderer>()->GetMesh();
    picture.DestroyNow();
    RunFrames(1);
    EXPECT_TRUE(taken.expired());

    Show("test/with the models");
    Node& again = Node::Create("picture");
    _own.BuildOnce(again, Detail::Light);
    EXPECT_EQ(again.Get<MeshRenderer>()->GetMesh(), _own.mesh());
}

TEST_F(ModelMemoryTest, AMeshHeldOutsideAnySceneStays) {
    Show("test/with the models");
    const MeshPtr held = _shown.mesh(); // as a pool of effects holds its debris
    Show("test/without");
    EXPECT_EQ(_shown.mesh(), held);
}

} // namespace
} // namespace gm::models
