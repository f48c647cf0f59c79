// The scenery set on cards, a sheet for each family, as the levels draw them.

#include "content/levels/level_builder.h"
#include "content/models/scenery/catalogue.h"
#include "engine/render/camera.h"
#include "lab/gallery/model_sheet.h"

namespace gm::lab {
namespace {

namespace scenery = models::scenery;

constexpr int kColumns = 6;
// From above and behind, as the level's camera sees them.
constexpr SnapshotSettings kLevelView{.Yaw = 30, .Pitch = 40, .Fill = 0.86f, .OutlineWidth = 3};

struct FamilySheet {
    const char* Name;
    // An initializer_list only points at its elements. These stay valid because kSheets is a
    // constant at namespace scope, and the arrays behind its lists live as long as it does.
    std::initializer_list<scenery::Family> Families;
    uint32_t Backdrop;
};

// Each row is one picture. A family listed in no row appears on no sheet, so a new family has to
// be added here to be seen.
constexpr FamilySheet kSheets[] = {
    {"scenery/nature", {scenery::Family::Plant, scenery::Family::Dressing}, 0x92DC6A},
    {"scenery/buildings", {scenery::Family::Building}, 0x7CCBFF},
    {"scenery/props", {scenery::Family::Prop, scenery::Family::Fence}, 0xFFC05A},
    {"scenery/landmarks", {scenery::Family::Landmark}, 0xBFC4F0},
};

void ShowScenery(Studio& studio) {
    for (const FamilySheet& sheet : kSheets) {
        // Gathered afresh for each sheet by going through the whole catalogue, so cards follow the
        // catalogue's order and not the order of Families. A card holds a pointer to its model,
        // not a copy.
        std::vector<SheetCard> cards;
        for (const scenery::Piece& piece : scenery::Pieces()) {
            if (std::ranges::find(sheet.Families, piece.Kind) != sheet.Families.end())
                cards.push_back(
                    {std::string(piece.Name), &scenery::ModelOf(piece), kLevelView, Color::Hex(sheet.Backdrop)});
        }
        // Detail::Light is passed in place of the default Fine, so both the portraits and the
        // triangle counts are those of the light meshes. Of kLevelView only the angles and the
        // fill survive, as the sheet sets its own outline.
        SaveModelSheet(studio, sheet.Name, cards, kColumns, models::Detail::Light);
    }
}

// A crossroads of each biome, dressed with its own set, from the level camera.
struct BiomeShow {
    const char* Biome;
    // Plants, Buildings and Props are pasted between the brackets of a JSON list as they stand, so
    // they carry their own quotes and commas. Biome and Landmark are bare names that the template
    // puts in quotes.
    const char* Plants;
    const char* Buildings;
    const char* Props;
    const char* Landmark;
};

constexpr BiomeShow kBiomes[] = {
    {"farm", R"("tree", "tree_deep", "bush")", R"("barn", "house_cream")", R"("hay_bales", "ranch_fence")", "windmill"},
    {"town", R"("tree", "tree_autumn", "flower_bush")", R"("house_pink", "diner", "grocery")",
     R"("lamp", "hydrant", "bench")", "water_tower"},
    {"desert", R"("cactus", "palm", "dry_shrub")", R"("adobe", "garage")", R"("barrels", "tyres", "boulder")",
     "oil_derrick"},
    {"harbour", R"("palm", "pine", "bush")", R"("warehouse", "house_blue")", R"("container", "crates", "bollards")",
     "lighthouse"},
    {"alien", R"("crystals", "alien_pod", "bush")", R"("house_cream", "garage")", R"("barrier", "tyres", "cones")",
     "alien_spire"},
    {"snow", R"("snow_pine", "frost_tree", "snow_bank")", R"("cabin", "igloo")",
     R"("snowman", "log_pile", "snow_rock")", "ski_lodge"},
    {"hive", R"("alien_pod", "alien_eggs", "honeycomb")", R"("alien_dome", "adobe")", R"("crates", "barrels", "tyres")",
     "hive_mound"},
    {"crystal", R"("crystals", "tree_lime", "rock")", R"("alien_dome", "warehouse")",
     R"("boulder", "barrier", "cones")", "crystal_spire"},
    {"swamp", R"("glow_shroom", "swamp_reeds", "alien_pod")", R"("alien_dome", "garage")",
     R"("saucer_hull", "barrels", "tyres")", "saucer_wreck"},
};

// Doubled braces come out as single ones in the JSON; the numbered ones are filled by position
// from the arguments at the end, and are not used in that order. For the farm, [{2}] becomes
// ["barn", "house_cream"]. The seeds are fixed, one to each scatter rule, so that they do not
// change between runs. The second road passes from y 6 to y 2 and so meets the first at (0, 4).
std::string BiomeLevel(const BiomeShow& show) {
    return fmt::format(R"({{
  "biome": "{0}",
  "outline": [[-40, -40], [40, -40], [40, 40], [-40, 40]],
  "roads": [{{"points": [[0, -80], [0, 80]], "width": 8}}, {{"points": [[-80, 6], [80, 2]], "width": 7}}],
  "start": {{"at": [0, -30]}},
  "landmarks": [{{"model": "{4}", "at": [-12, 16], "yaw": 150, "scale": 1.4}}],
  "scatter": [
    {{"models": [{2}], "count": 14, "seed": 2, "from_road": [5, 10], "face": "road", "size": [1.3, 1.4]}},
    {{"models": [{3}], "count": 24, "seed": 3, "from_road": [0.8, 5], "face": "road"}},
    {{"models": [{1}], "count": 90, "seed": 4, "from_road": [2, 40], "clump": 3}},
    {{"models": ["tuft", "tuft", "flowers"], "count": 900, "seed": 5, "from_road": [0.3, 60]}}
  ],
  "stages": [{{"objects": []}}]
}})",
                       show.Biome, show.Plants, show.Buildings, show.Props, show.Landmark);
}

void ShowBiomes(Studio& studio) {
    for (const BiomeShow& show : kBiomes) {
        // The level's text is moved into the lambda's own capture, so the builder does not depend
        // on anything in this loop when the scene is loaded. The scene's name is the same for each
        // biome, so Register has to come before Load in every pass.
        Scenes::Register("scenery_biome", [text = BiomeLevel(show)](Node& root) {
            levels::BuildLevel(root, levels::ParseLevelFile(text, "biome"));
            // From 18.4 up, a pitch of 50 degrees reaches height 0 some 15.4 units further along
            // z, near z 10.
            Node& eye = root.AddChild("camera", Vec3{-4, 18.4f, -5});
            eye.SetLocalEuler({50, 0, 0});
            eye.SetTag("MainCamera");
            eye.Add<Camera>().FieldOfView = 38;
        });
        Scenes::Load("scenery_biome");
        // A few frames go by between the load and the shot, so the new scene is running when it is
        // taken.
        studio.RunFrames(3);
        studio.Shot(fmt::format("scenery/biome_{}", show.Biome));
    }
}

// Nothing here calls the two functions directly: constructing these objects registers them, under
// separate names, so sheets and biomes can be run apart.
const Registered<Exhibit> kScenery("scenery/sheets", {ShowScenery});
const Registered<Exhibit> kBiomeShots("scenery/biomes", {ShowBiomes});

} // namespace
} // namespace gm::lab
