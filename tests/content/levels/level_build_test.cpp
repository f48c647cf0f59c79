#include "content/levels/level_builder.h"
#include "content/levels/object_kinds.h"
#include "content/levels/terrain.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/clustered_mesh.h"
#include "engine/scene/find.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_activate_for_stage.h"
#include "gameplay/level/objects/destruct_object.h"
#include "gameplay/level/player_start_point.h"
#include "support/game_test.h"

namespace gm::levels {
namespace {

// A square of farmland with one road up the middle, two markers outside the stages and one in the second stage.
constexpr std::string_view kFixture = R"({
  "biome": "farm",
  "outline": [[-30, -30], [30, -30], [30, 30], [-30, 30]],
  "heights": {"roll": 2, "seed": 3},
  "roads": [{"points": [[0, -60], [0, 60]], "width": 8}],
  "start": {"at": [0, -20]},
  "landmarks": [{"model": "windmill", "at": [-18, 10]}],
  "scatter": [{"models": ["tree"], "count": 30, "seed": 4, "from_road": [3, 40]}],
  "objects": [{"kind": "test_marker", "at": [[12, 0], [14, 6]], "colour": "red"}],
  "stages": [{"objects": []}, {"objects": [{"kind": "test_marker", "at": [-10, 0], "yaw": 90}]}]
})";

struct Marked {
    Placement At;
    std::string Parent;
};

std::vector<Marked>& Markers() {
    static std::vector<Marked> markers;
    return markers;
}

class LevelBuildTest : public GameTest {
protected:
    LevelBuildTest() {
        Markers().clear();
        RegisterObjectKind(
            "test_marker",
            {.Build = [](Node& node, const Placement& at) { Markers().push_back({at, node.Parent()->Name()}); },
             .Options = {"colour"}});
        RegisterObjectKind("test_pond", {.Build = [](Node&, const Placement&) {}, .Options = {"size"}});
    }

    // Builds the text as the scene "fixture" and starts it.
    void Load(std::string_view text, BuildOptions options = {}) {
        const std::string copy(text);
        Scenes::Register("fixture", [copy, options](Node& root) {
            BuildLevel(root, ParseLevelFile(copy, "levels/fixture.json"), options);
        });
        Scenes::Load("fixture");
        RunFrames(2);
    }
};

TEST_F(LevelBuildTest, BuildsWhatTheLevelLooksUpAndPlacesObjectsThroughTheirKinds) {
    Load(kFixture);
    const Terrain terrain(ParseLevelFile(kFixture, "fixture"));

    const Ref<PlayerStartPoint> start = FindComponent<PlayerStartPoint>();
    ASSERT_TRUE(start);
    EXPECT_NEAR(start->node().Position().z, -20, 0.01f);
    const RefList<Light> lights = FindComponents<Light>();
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights[0]->node().Name(), "Directional Light");

    ASSERT_EQ(Markers().size(), 3u);
    const Marked& first = Markers()[0];
    EXPECT_EQ(first.At.Stage, 0);
    EXPECT_EQ(first.At.Count, 2);
    EXPECT_EQ(Markers()[1].At.Index, 1);
    EXPECT_EQ(first.At.Text("colour"), "red");
    EXPECT_NEAR(first.At.Position.y, terrain.Height({12, 0}), 1e-4f);
    const Marked& staged = Markers()[2];
    EXPECT_EQ(staged.At.Stage, 2);
    EXPECT_EQ(staged.Parent, "stage_2");
    EXPECT_EQ(staged.At.Yaw, 90);

    // The first stage is played; the other's group is gone, with its objects.
    const Ref<Level_ActivateForStage> stages = FindComponent<Level_ActivateForStage>();
    ASSERT_TRUE(stages);
    ASSERT_EQ(stages->Stages.size(), 2u);
    EXPECT_TRUE(stages->Stages[0] && stages->Stages[0]->IsActive());
    EXPECT_FALSE(stages->Stages[1]);
}

TEST_F(LevelBuildTest, GroundWallsAndTreesStopCarsWhereTheyShouldAndTheRoadStaysClear) {
    Load(kFixture);
    const Terrain terrain(ParseLevelFile(kFixture, "fixture"));
    int walls = 0, trunks = 0;
    for (const Ref<Collider>& collider : FindComponents<Collider>()) {
        const Node& node = collider->node();
        if (node.Tag() == Tags::kGround)
            EXPECT_EQ(node.Layer(), Layers::kGround);
        if (node.Name().starts_with("wall_"))
            ++walls;
        if (node.Parent()->Name() == "tree") {
            ++trunks;
            EXPECT_GT(terrain.FromRoad(node.Position().XZ()), 2) << "a tree on the road";
        }
    }
    EXPECT_EQ(walls, 4); // one for each side of the outline
    for (const char* name : {"wall_0", "wall_2"}) {
        // The road runs out through these. A wall that stood on the rolling ground beside it would let cars under.
        const Bounds box = FindNode(name)->Get<BoxCollider>()->WorldBounds();
        EXPECT_LT(box.Min.y, -0.5f) << name;
        EXPECT_GT(box.Max.y, 3) << name;
    }
    EXPECT_GT(trunks, 10);

    NavPath path;
    ASSERT_TRUE(
        NavMesh::CalculatePath(FindComponent<PlayerStartPoint>()->node().Position(), terrain.OnGround({0, 25}), path));
    EXPECT_TRUE(path.IsComplete);
}

TEST_F(LevelBuildTest, TheSameSeedGrowsTheSameDressing) {
    const auto dressing = [this](std::string_view text) {
        Load(text);
        double where = 0; // of every corner of the dressing
        for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>()) {
            if (!renderer->node().Name().starts_with("patch_"))
                continue;
            for (const ClusteredMesh::Part& part : renderer->GetMesh()->Clustered().Parts) {
                for (const ClusteredMesh::Cluster& cluster : part.Clusters) {
                    for (const ClusterVertex& corner : cluster.Vertices) // merged dressing keeps only its drawn form
                        where += corner.Position.x * 3 + corner.Position.z;
                }
            }
        }
        return where;
    };
    std::string reseeded(kFixture);
    reseeded.replace(reseeded.find("\"seed\": 4"), 9, "\"seed\": 9");
    const double once = dressing(kFixture);
    EXPECT_NE(once, 0);
    EXPECT_EQ(dressing(kFixture), once);
    EXPECT_NE(dressing(reseeded), once);
}

TEST_F(LevelBuildTest, AYawOfRoadTurnsEachObjectAlongTheRoadItStandsBy) {
    std::string text(kFixture);
    text.replace(text.find("[[0, -60], [0, 60]]"), 19, "[[-60, -60], [60, 60]]");
    text.replace(text.find("\"yaw\": 90"), 9, "\"yaw\": \"road\"");
    Load(text);
    ASSERT_EQ(Markers().size(), 3u);
    EXPECT_NEAR(Markers()[2].At.Yaw, 45, 0.5f);
}

TEST_F(LevelBuildTest, AKindNotRegisteredIsLeftOutUnlessStrict) {
    std::string text(kFixture);
    text.replace(text.find("test_marker"), 11, "test_absent");
    Load(text);
    EXPECT_EQ(Markers().size(), 1u);

    try {
        Load(text, {.Strict = true});
        ADD_FAILURE() << "a strict build took an unknown kind";
    } catch (const StartupError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("levels/fixture.json:9: objects[0]: there is no object kind "
                                                     "\"test_absent\""));
    }
}

// A long pond either side of the road, one lying along z and one turned to lie along it: no tree grows in either, not
// only near their middles.
TEST_F(LevelBuildTest, TreesKeepOffTheWholeOfASizedObject) {
    std::string text(kFixture);
    text.replace(text.find("\"count\": 30"), 11, "\"count\": 400");
    const std::string markers = R"("objects": [{"kind": "test_marker")";
    text.replace(text.find(markers), markers.size(),
                 R"("objects": [{"kind": "test_pond", "at": [-14, 0], "size": [6, 40]},
                                {"kind": "test_pond", "at": [14, 0], "yaw": 90, "size": [40, 6]},
                                {"kind": "test_marker")");
    Load(text);
    int trees = 0;
    for (const Ref<Node>& body : FindNode("bodies")->Children()) {
        const Vec2 at = body->Position().XZ();
        ++trees;
        EXPECT_FALSE(std::abs(std::abs(at.x) - 14) < 3 && std::abs(at.y) < 20)
            << "a tree in a pond at " << at.x << ", " << at.y;
    }
    EXPECT_GT(trees, 50);
}

// Two pick-ups in a row across a thick wood, with the road between: the straight way from one to the other is kept
// clear of trunks, though trees crowd the same line mirrored across the middle, where the arrow leads nowhere.
TEST_F(LevelBuildTest, TreesLeaveALaneAlongTheWayBetweenWhatTheArrowLeadsTo) {
    std::string text(kFixture);
    text.replace(text.find("\"count\": 30"), 11, "\"count\": 400");
    const std::string markers = R"("objects": [{"kind": "test_marker")";
    text.replace(text.find(markers), markers.size(),
                 R"("objects": [{"kind": "collectible", "at": [[-24, 10], [24, 10]], "type": "HP"},
                                {"kind": "test_marker")");
    Load(text);
    constexpr float kClear = 3.3f; // units: half the lane, and the reach of the smallest tree
    int onTheWay = 0, onTheMirror = 0;
    for (const Ref<Node>& body : FindNode("bodies")->Children()) {
        const Vec2 at = body->Position().XZ();
        const bool isAlongTheRow = std::abs(at.x) < 24;
        onTheWay += isAlongTheRow && std::abs(at.y - 10) < kClear;
        onTheMirror += isAlongTheRow && std::abs(at.y + 10) < kClear;
    }
    EXPECT_EQ(onTheWay, 0);
    EXPECT_GT(onTheMirror, 3);
}

// Breakable dressing stands alone by the road, each prop whole and ready to break, and only scenery that has a
// breakable form may be scattered so.
TEST_F(LevelBuildTest, BreakableDressingStandsAloneByTheRoad) {
    const std::string trees = R"({"models": ["tree"])";
    std::string text(kFixture);
    text.replace(text.find(trees), trees.size(), R"({"models": ["crates", "mailbox"], "breakable": true)");
    text.replace(text.find("[3, 40]"), 7, "[0.5, 3]");
    text.replace(text.find("\"count\": 30"), 11, "\"count\": 12");
    Load(text);
    const Terrain terrain(ParseLevelFile(text, "fixture"));
    const RefList<DestructObject> props = FindComponents<DestructObject>();
    EXPECT_EQ(props.size(), 12u);
    for (const Ref<DestructObject>& prop : props) {
        EXPECT_EQ(prop->node().Parent()->Name(), "breakables");
        EXPECT_EQ(prop->node().Layer(), Layers::kDestructible);
        EXPECT_FALSE(prop->MissionON);
        const float fromVerge = terrain.FromRoad(prop->node().Position().XZ()) - Terrain::kVerge;
        EXPECT_TRUE(fromVerge > 0 && fromVerge < 3.1f) << fromVerge;
    }
    EXPECT_FALSE(FindNode("bodies")->ChildCount()) << "a breakable prop got a scenery body too";

    text.replace(text.find("\"crates\", \"mailbox\""), 19, "\"bench\"");
    try {
        Load(text);
        ADD_FAILURE() << "a bench was scattered to be broken";
    } catch (const StartupError& error) {
        EXPECT_THAT(error.what(),
                    testing::HasSubstr("levels/fixture.json:8: scatter[0]: there is no breakable \"bench\""));
    }
}

TEST_F(LevelBuildTest, EveryLevelOfTheCampaignIsAScene) {
    for (const char* name : {"1_1", "1_2", "1_3"})
        EXPECT_TRUE(Scenes::CanLoad(name)) << name;
}

} // namespace
} // namespace gm::levels
