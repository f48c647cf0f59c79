/*
 * Feeds short JSON levels to ParseLevelFile and checks either the StartupError that a faulty one
 * raises or the Terrain and kerbs that a good one gives. Level supplies a valid text around the
 * part a test swaps. Some faults are looked for in the parse alone, others by loading a scene that
 * parses and then builds. The ring road test uses no text and hands a RoadSpec straight to
 * SampleRoad.
 */
#include "content/levels/level_builder.h"
#include "content/levels/object_kinds.h"
#include "content/levels/road_corners.h"
#include "content/levels/terrain.h"
#include "support/engine_test.h"

namespace gm::levels {
namespace {

using LevelFileTest = EngineTest;

// The smallest level, with one member swapped for each fault below.
std::string Level(std::string_view roads = R"([{"points": [[0, -50], [0, 50]]}])", std::string_view extra = "") {
    return fmt::format(R"({{
  "biome": "farm",
  "outline": [[-20, -20], [20, -20], [20, 20], [-20, 20]],
  "roads": {},
  "start": {{"at": [0, 0]}},{}
  "stages": [{{"objects": []}}]
}})",
                       roads, extra);
}

TEST_F(LevelFileTest, AFaultNamesTheFileTheLineAndThePlace) {
    struct Case {
        std::string Text;
        std::string Message;
    };
    const Case cases[] = {
        {"{\"biome\": \"farm\",", "levels/t.json:1:"},
        {Level(R"([{"points": [[0, 0]]}])"), "levels/t.json:4: roads[0]: \"points\" needs 2 points or more"},
        {Level(R"([{"points": [[0, 0], [0, 9]], "width": 2}])"), "levels/t.json:4: roads[0]: \"width\" must be from"},
        {Level(R"([{"points": [[0, 0], [0, "9"]]}])"), "levels/t.json:4: roads[0].points: must be two numbers"},
        {Level("[]", R"( "scatter": [{"models": [], "count": 3}],)"),
         "levels/t.json:5: scatter[0]: \"models\" needs one name or more"},
        {Level("[]", R"( "scatter": [{"models": ["tree"], "face": "up"}],)"), "\"face\" must be"},
        {Level("[]", R"( "objects": [{"at": [1, 2]}],)"), "levels/t.json:5: objects[0]: needs \"kind\""},
        {R"({"biome": "farm", "outline": [[0, 0], [1, 0], [1, 1]], "start": {"at": [0, 0]}})",
         "levels/t.json:1: level: needs \"stages\""},
    };
    for (const Case& fault : cases) {
        try {
            ParseLevelFile(fault.Text, "levels/t.json");
            ADD_FAILURE() << "no fault found in " << fault.Text;
        } catch (const StartupError& error) {
            // A substring is enough, so a case may give only the part that matters, as the one for
            // "face" does.
            EXPECT_THAT(error.what(), testing::HasSubstr(fault.Message)) << fault.Text;
        }
    }
}

TEST_F(LevelFileTest, FaultsFoundWhileBuildingNameTheirPlaceToo) {
    struct Case {
        std::string Text;
        std::string Message;
    };
    // The biome case calls Level twice, which is sound because equal arguments give equal texts:
    // the place found in one copy holds in the other. The 6 characters replaced include the
    // quotes.
    const Case cases[] = {
        {Level("[]", R"( "scenery": [{"model": "castle", "at": [1, 2]}],)"),
         "levels/t.json:5: scenery[0]: there is no scenery \"castle\""},
        {Level("[]", R"( "objects": [{"kind": "test_car", "at": [1, 2], "colour": "red"}],)"),
         "levels/t.json:5: objects[0]: \"test_car\" takes no option \"colour\""},
        {Level("[]", R"( "objects": [{"kind": "test_car", "at": [[1, 2], 3]}],)"),
         "levels/t.json:5: objects[0]: \"at\" must be a point"},
        {Level().replace(Level().find("\"farm\""), 6, "\"moon\""),
         "levels/t.json:2: biome: there is no biome \"moon\""},
    };
    // The kind must be known for its option to be the fault, and it declares only "model", so
    // "colour" is refused.
    RegisterObjectKind("test_car", {.Build = [](Node&, const Placement&) {}, .Options = {"model"}});
    for (const Case& fault : cases) {
        // The scene keeps its own copy of the text and parses it when it is built, so a fault from
        // either step comes out of the calls below.
        Scenes::Register("broken",
                         [text = fault.Text](Node& root) { BuildLevel(root, ParseLevelFile(text, "levels/t.json")); });
        try {
            Scenes::Load("broken");
            RunFrames();
            ADD_FAILURE() << "no fault found in " << fault.Text;
        } catch (const StartupError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(fault.Message)) << fault.Text;
        }
    }
}

TEST_F(LevelFileTest, RoadsRunLevelThroughRollingLand) {
    // The road is 8 wide, so it reaches 4 to either side of its centre line, and it bends at the
    // origin to cover more than the straight case.
    const LevelFile level = ParseLevelFile(
        Level(R"([{"points": [[0, -50], [0, 0], [30, 40]], "width": 8}])", R"( "heights": {"roll": 3, "rim": 6},)"),
        "levels/t.json");
    const Terrain terrain(level);
    const RoadLine& road = terrain.Roads().front();
    for (int i = 1; i < road.Count(); ++i)
        EXPECT_NEAR(Distance(road.Points[i - 1], road.Points[i]), road.Spacing, 0.05f) << "samples are even";

    // The second point is 3 off the centre line, still on the road, and the third is a sample from
    // the middle of its length. The height must be exactly 0, not merely close.
    for (const Vec2 onRoad : {Vec2{0, -10}, Vec2{3, -20}, road.Points[road.Count() / 2]})
        EXPECT_EQ(terrain.Height(onRoad), 0) << onRoad.x << ", " << onRoad.y;
    // One spot of rolling ground may happen to be level, so the highest of a row of samples is
    // taken. The row lies on the side the road bends away from, clear of its edge and within the
    // outline.
    float highest = 0;
    for (float x = 8; x < 20; x += 0.5f)
        highest = std::max(highest, terrain.Height({-x, 10}));
    EXPECT_GT(highest, 0.3f) << "the ground rolls away from the road";

    // The distance is negative inside the outline and positive outside: (0, 30) is 10 beyond the
    // side at 20.
    EXPECT_LT(terrain.FromOutline({0, 0}), 0);
    EXPECT_GT(terrain.FromOutline({0, 30}), 0);
    EXPECT_GT(terrain.Height({-45, -45}), 5) << "the rim rises beyond the outline";
}

TEST_F(LevelFileTest, KerbsRoundTheCornersWhereRoadsMeet) {
    struct Case {
        const char* Name;
        const char* Roads;
        size_t Corners;
    };
    // A full crossing has four corners, while a road that ends at another has corners only on the
    // side it comes from. Roads that never meet have none, so for them the count is the whole
    // check.
    const Case cases[] = {
        {"crossroads", R"([{"points": [[0, -50], [0, 50]]}, {"points": [[-50, 0], [50, 0]]}])", 4},
        {"a road ending at another", R"([{"points": [[0, -50], [0, 50]]}, {"points": [[-50, 0], [0, 0]]}])", 2},
        {"apart", R"([{"points": [[0, -50], [0, 50]]}, {"points": [[20, -50], [20, 50]]}])", 0},
    };
    for (const Case& layout : cases) {
        const Terrain terrain(ParseLevelFile(Level(layout.Roads), "levels/t.json"));
        const KerbPlan plan = PlanKerbs(terrain);
        ASSERT_EQ(plan.Corners.size(), layout.Corners) << layout.Name;
        for (const RoadCorner& corner : plan.Corners) {
            // The arc bows toward where the edges meet, and the kerbs on either side stop where it starts.
            const Vec2 middle = corner.Arc[corner.Arc.size() / 2];
            // For a quarter circle of radius r the arc's middle is about 0.41 r from the meeting
            // point and the chord's middle about 0.71 r. An arc that bowed the other way would be
            // farther off than the chord.
            const Vec2 chord = (corner.Arc.front() + corner.Arc.back()) * 0.5f;
            EXPECT_LT(Distance(middle, corner.Inside), Distance(chord, corner.Inside)) << layout.Name;
            EXPECT_GT(Distance(corner.Arc.front(), corner.Inside), 3) << layout.Name;
            // Every layout with corners has exactly two roads. Side 0 is the edge at the negative
            // offset and side 1 the one at the positive.
            for (int road = 0; road < 2; ++road) {
                const RoadLine& line = terrain.Roads()[road];
                for (int side = 0; side < 2; ++side) {
                    for (int i = 0; i < std::ssize(plan.Kerbed[road][side]); ++i) {
                        const Vec2 at = line.Side(i, (side == 0 ? -1 : 1) * line.HalfWidth);
                        // The arc starts more than 3 from the meeting point, so a kerb that came
                        // within 2.5 of it would lie in the mouth of the other road.
                        EXPECT_FALSE(plan.Kerbed[road][side][i] && Distance(at, corner.Inside) < 2.5f)
                            << layout.Name << ": a kerb runs into the corner";
                    }
                }
            }
        }
    }
}

// A hairpin tighter than the road is wide: on its inside the kerb's edges would run backwards, a fan of blocks.
TEST_F(LevelFileTest, KerbsGiveWayOnTheInsideOfAHairpin) {
    // The two legs are 12 apart at the open end and only 4 apart at the turn.
    const Terrain terrain(
        ParseLevelFile(Level(R"([{"points": [[-40, -6], [10, -2], [10, 2], [-40, 6]]}])"), "levels/t.json"));
    const KerbPlan plan = PlanKerbs(terrain);
    const RoadLine& line = terrain.Roads()[0];
    int kerbed = 0;
    for (int side = 0; side < 2; ++side) {
        const float offset = (side == 0 ? -1 : 1) * line.HalfWidth;
        for (int i = 0; i < std::ssize(plan.Kerbed[0][side]); ++i) {
            if (!plan.Kerbed[0][side][i])
                continue;
            ++kerbed;
            // Entry i is the piece from sample i to the next, measured along the road's edge. On
            // the inside of a bend the edge shrinks: with a radius of 2 and an offset of 3 it
            // would run at (2 - 3) / 2, half a step backwards for each step of the centre line.
            const Vec2 step = line.Side(i + 1, offset) - line.Side(i, offset);
            EXPECT_GT(Dot(step, line.Ahead[i]), 0) << "a kerb piece runs backwards at sample " << i;
        }
    }
    // Without this a plan with no kerbs at all would pass. The two sides together have room for
    // about twice the sample count, so more than half must remain.
    EXPECT_GT(kerbed, line.Count()) << "the straights and the outside of the turn keep their kerbs";
}

} // namespace
} // namespace gm::levels

namespace gm::levels {
namespace {

// A ring closes on itself: its last sample is its first, its way ahead runs on across the seam, and it is a whole
// number of the painted patterns round, so no sliver of verge or broken stripe shows where it began.
TEST(RingRoad, SamplesCloseOnThemselvesWhateverTheirSize) {
    for (const float radius : {9.2f, 16.f, 33.4f}) {
        SCOPED_TRACE(radius);
        RoadSpec ring{.Width = 7, .Closed = true};
        // Eight points, 45 degrees apart, with the first not repeated at the end: Closed makes the
        // sampler join them up.
        for (int i = 0; i < 8; ++i)
            ring.Points.push_back(Vec2{std::sin(i * kPi / 4), std::cos(i * kPi / 4)} * radius);
        const RoadLine line = SampleRoad(ring, 1);
        // A single sample would pass the remainder check below, as 0 % 12 is 0, and the seam check
        // reads the second sample from either end.
        ASSERT_GT(line.Count(), 12);
        EXPECT_LT(Distance(line.Points.front(), line.Points.back()), 1e-4f);
        // The last sample repeats the first, so there is one step fewer than samples. To fit whole
        // twelves the spacing gives way a little: a circle of radius 9.2 is about 57.8 round,
        // which 60 steps of 0.96 would fill.
        EXPECT_EQ((line.Count() - 1) % 12, 0);
        EXPECT_NEAR(line.Spacing, 1, 0.2f);
        EXPECT_GT(Dot(line.Ahead.front(), line.Ahead.back()), 0.9999f);
        // Runs from the sample before the seam to the one after it, passing over the doubled
        // point, where the step would have no length.
        const Vec2 across = line.Points[1] - line.Points[line.Count() - 2];
        EXPECT_GT(Dot(line.Ahead.front(), across.Normalized()), 0.999f);
    }
}

} // namespace
} // namespace gm::levels
