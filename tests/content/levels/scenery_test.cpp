#include "content/models/scenery/biome.h"
#include "content/models/scenery/catalogue.h"
#include "support/engine_test.h"

namespace gm::models::scenery {
namespace {

using SceneryTest = EngineTest;

// Thousands of tufts and flowers are merged into the ground's dressing, hundreds of trees and props, a few dozen
// buildings; a landmark stands alone.
int TriangleBudget(Family family) {
    switch (family) {
    case Family::Dressing: return 80;
    case Family::Plant:
    case Family::Prop:
    case Family::Fence: return 700;
    case Family::Building: return 1200;
    case Family::Landmark: return 1500;
    }
    return 0;
}

// The world has no pure grey or black: a colour with no hue must be white.
bool IsGrey(Color color) {
    const float high = std::max({color.r, color.g, color.b}), low = std::min({color.r, color.g, color.b});
    return high - low < 0.02f && high < 0.95f;
}

TEST_F(SceneryTest, EveryPieceIsLightEnoughSolidAndColoured) {
    for (const Piece& piece : Pieces()) {
        const Model& model = ModelOf(piece);
        const Mesh& mesh = *model.mesh();
        EXPECT_LE(mesh.TriangleCount(), TriangleBudget(piece.Kind)) << piece.Name;
        EXPECT_GT(mesh.TriangleCount(), 0) << piece.Name;
        EXPECT_EQ(FindPiece(piece.Name), &piece) << "two pieces are named " << piece.Name;

        const Bounds bounds = model.bounds();
        EXPECT_GT(bounds.Size().y, 0.1f) << piece.Name;
        EXPECT_GT(bounds.Min.y, -0.6f) << piece.Name << " sinks into the ground";
        if (piece.Stops == Body::Block)
            EXPECT_GT(std::min(bounds.Size().x, bounds.Size().z), 0.5f) << piece.Name << " is too thin to block";

        const auto grey = std::ranges::find_if(mesh.Vertices, [](const Vertex& v) { return IsGrey(v.Color); });
        EXPECT_EQ(grey, mesh.Vertices.end()) << piece.Name << " has a grey";
    }
}

TEST_F(SceneryTest, ABiomeIsFoundByNameAndAWrongNameListsTheOthers) {
    for (const std::string_view name : {"farm", "town", "desert", "harbour", "alien", "snow"})
        EXPECT_EQ(BiomeNamed(name).Name, name);
    try {
        BiomeNamed("moon");
        ADD_FAILURE() << "a biome of no name";
    } catch (const StartupError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("choose one of farm, town"));
    }
}

} // namespace
} // namespace gm::models::scenery
