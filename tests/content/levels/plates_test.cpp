#include "content/levels/level_builder.h"
#include "content/levels/road_corners.h"
#include "content/levels/terrain.h"
#include "engine/scene/find.h"
#include "gameplay/level/player_start_point.h"
#include "lab/validate/level_plates.h"
#include "support/game_test.h"

namespace gm::levels {
namespace {

// A heliport on the flank of a hill, a pickup's pad crowding it, and the start pad lying over the road's edge.
constexpr std::string_view kHillside = R"({
  "biome": "farm",
  "outline": [[-40, -40], [40, -40], [40, 40], [-40, 40]],
  "heights": {"roll": 2, "seed": 5, "hills": [{"at": [22, 12], "radius": 24, "height": 3}]},
  "roads": [{"points": [[0, -80], [0, 80]], "width": 8}],
  "start": {"at": [5, -20]},
  "stages": [{"objects": [{"kind": "heliport", "at": [18, 0]}, {"kind": "collectible", "at": [25, 2], "type": "hp"}]}]
})";

const Plate& PlateOf(const Terrain& terrain, std::string_view kind) {
    for (const Plate& plate : terrain.Plates()) {
        if (plate.Kind == kind)
            return plate;
    }
    throw std::runtime_error("no such plate");
}

class PlatesTest : public GameTest {
protected:
    PlatesTest() : terrain(ParseLevelFile(kHillside, "levels/hillside.json")) {
        Scenes::Register("hillside",
                         [](Node& root) { BuildLevel(root, ParseLevelFile(kHillside, "levels/hillside.json")); });
        Scenes::Load("hillside");
        RunFrames(2);
    }

    const Terrain terrain;
};

// The ground under a plate is a plane along the hill, not a shelf cut level into it, and it eases back into the land
// without a step.
TEST_F(PlatesTest, TheGroundUnderAPlateIsAPlaneAlongTheHillThatEasesBackIntoTheLand) {
    const Plate& heliport = PlateOf(terrain, "heliport");
    EXPECT_GT(heliport.Slope.Length(), 0.03f) << "the hill's slope was levelled away";
    std::string bare(kHillside); // the same land with nothing on it
    const std::string_view objects = R"({"kind": "heliport", "at": [18, 0]}, {"kind": "collectible")";
    bare.erase(bare.find(objects), bare.find("]}]") - bare.find(objects));
    const Terrain land(ParseLevelFile(bare, "levels/bare.json"));
    float steepest = 0, landSteepest = 0;
    for (int k = 0; k < 16; ++k) {
        const Vec2 way{std::cos(k * kPi / 8), std::sin(k * kPi / 8)};
        for (float out = 0; out <= heliport.Radius; out += 0.5f)
            EXPECT_NEAR(terrain.Height(heliport.At + way * out), heliport.PlaneAt(heliport.At + way * out), 1e-4f);
        for (float out = heliport.Radius; out < heliport.Radius + 20; out += 0.25f) {
            const Vec2 a = heliport.At + way * out, b = heliport.At + way * (out + 0.25f);
            steepest = std::max(steepest, std::abs(terrain.Height(b) - terrain.Height(a)) / 0.25f);
            landSteepest = std::max(landSteepest, std::abs(land.Height(b) - land.Height(a)) / 0.25f);
        }
    }
    EXPECT_LT(steepest, std::max(0.5f, landSteepest * 1.5f)) << "the skirt round the heliport banks up steeply";

    // Within a hair of where the level ground ends (3.5 past the rim), the skirt's weight grows without end; the
    // height must still be a number there, and meet the plane.
    for (float out = heliport.Radius + 3.45f; out < heliport.Radius + 3.55f; out += 1e-4f) {
        const Vec2 spot = heliport.At + Vec2{0, out}; // north, away from the pickup's pad
        ASSERT_TRUE(std::isfinite(terrain.Height(spot))) << "at " << out << " from the middle";
        EXPECT_NEAR(terrain.Height(spot), heliport.PlaneAt(spot), 0.01f);
    }

    // The pickup's pad reaches into the heliport's level ground, and shares its plane.
    const Plate& pad = PlateOf(terrain, "collectible");
    EXPECT_EQ(pad.Slope, heliport.Slope);
    EXPECT_NEAR(pad.Height, heliport.PlaneAt(pad.At), 1e-4f);
}

TEST_F(PlatesTest, EachPadLiesAlongItsGroundAndACarRollsOverItsRim) {
    for (const char* kind : {"heliport", "collectible", "PlayerStartPoint"}) {
        const lab::PlateFit fit = lab::MeasurePlate(PlateOf(terrain, kind));
        EXPECT_LT(fit.Stray, 0.05f) << kind;
        EXPECT_LT(fit.Step, 0.1f) << kind;
    }
    const Ref<Node> heliport = FindNodeWhere([](const Node& node) { return node.Name().starts_with("heliport_"); });
    ASSERT_TRUE(heliport);
    EXPECT_LT(Distance(heliport->Up(), PlateOf(terrain, "heliport").Up()), 1e-3f);
    const Node& start = *FindComponent<PlayerStartPoint>()->node().Parent();
    EXPECT_LT(Distance(start.Up(), PlateOf(terrain, "PlayerStartPoint").Up()), 1e-3f);

    // Where nothing levelled the hill, the same measure finds the plate's edge buried or floating.
    const Vec2 bare{28, 22};
    const Plate unlaid{.Kind = "heliport", .At = bare, .Radius = 4.4f, .Height = terrain.Height(bare)};
    EXPECT_GT(lab::MeasurePlate(unlaid).Stray, 0.2f);
}

TEST_F(PlatesTest, AKerbGivesWayUnderAPadOverTheRoadsEdgeAndRunsOnBeyondIt) {
    const KerbPlan plan = PlanKerbs(terrain);
    EXPECT_FALSE(lab::KerbCrosses(terrain, plan, PlateOf(terrain, "PlayerStartPoint")));
    const Plate further{.Kind = "PlayerStartPoint", .At = {5, 10}, .Radius = 2.6f};
    EXPECT_TRUE(lab::KerbCrosses(terrain, plan, further)) << "the kerb should run on past the pad";
}

} // namespace
} // namespace gm::levels
