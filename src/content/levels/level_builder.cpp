/*
 * Builds a level's scene below one root node from its parsed file. BuildLevel makes a single
 * Terrain for ground, roads, objects and scenery to share, and a single ObjectPlacer whose list of
 * keepouts grows with each object placed and is then handed to the scenery. So the order of its
 * calls matters: objects come before scenery, and the navigation mesh is baked after both.
 * RegisterLevelScenes ties each level file to a scene that reads and builds it on demand.
 */
#include "content/levels/level_builder.h"
#include "content/scenes/sun.h"
#include "gameplay/debug/calc_count_obj.h"
#include "gameplay/level/player_start_point.h"

#include "content/levels/ground_builder.h"
#include "content/levels/road_builder.h"
#include "content/levels/scenery_placer.h"
#include "content/templates/level/level_parts.h"
#include "engine/core/assets.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_activate_for_stage.h"

namespace gm::levels {
namespace {

using models::scenery::Biome;

constexpr Vec3 kSun{50, 35, 0}; // high, behind the camera's left shoulder
constexpr float kKeepClearOfStart = 6;

// Puts the file, the line and the member in front of the biome lookup's own error. Find can be
// dereferenced here because ReadLevel has already required "biome".
const Biome& BiomeOf(const LevelFile& level) {
    try {
        return models::scenery::BiomeNamed(level.Biome);
    } catch (const StartupError& error) {
        throw StartupError(fmt::format("{}: {}", level.Where(*level.Document.Find("biome"), "biome"), error.what()));
    }
}

void AddAirAndLight(Node& root, const Biome& biome) {
    auto& air = root.AddChild("environment").Add<Environment>();
    air.Sky.High = biome.SkyHigh;
    air.Sky.Low = biome.SkyLow;
    air.Fog = {.Tint = biome.Fog, .Start = 30, .End = 140, .Density = 0.68f};

    AddSun(root, "Directional Light", kSun);
}

void AddStart(Node& root, const LevelFile& level, const Terrain& terrain) {
    Node& start = AddStartPoint(root, terrain.OnGround(level.Start), level.StartYaw);
    // Replaces the plain yaw with the terrain's turn at this spot, so that the start lies along
    // the ground as plates do.
    start.SetLocalRotation(terrain.Turn(level.Start, level.StartYaw));
}

// One inactive group for each stage; the level keeps the one being played and destroys the rest.
void PlaceStages(Node& root, const LevelFile& level, ObjectPlacer& placer) {
    Node& stages = root.AddChild("stages");
    auto& chooser = stages.Add<Level_ActivateForStage>();
    for (int i = 0; i < std::ssize(level.Stages); ++i) {
        Node& group = stages.AddChild(fmt::format("stage_{}", i + 1));
        // Switched off before its objects are built, so that they are made under an inactive
        // group. The first list becomes "stage_1" and stage 1, while messages call it "stages[0]",
        // as the file counts from 0.
        group.SetActive(false);
        chooser.Stages.emplace_back(group);
        placer.PlaceAll(group, level.Stages[i], i + 1, fmt::format("stages[{}].objects", i));
    }
}

void BakeNavigation(Node& root) {
    root.Add<NavMesh>().Bake({.Ground = MaskOf(Layers::kGround), .Obstacles = MaskOf(Layers::kWall)});
}

} // namespace

BuildReport BuildLevel(Node& root, const LevelFile& level, BuildOptions options) {
    const Biome& biome = BiomeOf(level);
    const auto terrain = std::make_shared<const Terrain>(level);
    AddAirAndLight(root, biome);
    AddStart(root, level, *terrain);

    Node& land = root.AddChild("land");
    BuildGround(land, *terrain, level, biome);
    BuildRoads(land, *terrain, level, biome);

    ObjectPlacer placer(level, terrain, options.Strict);
    placer.keepouts().push_back({level.Start, kKeepClearOfStart});
    placer.PlaceAll(root.AddChild("objects"), level.Objects, 0, "objects");
    PlaceStages(root, level, placer);

    PlacePieces(land, level, *terrain, placer.keepouts());
    // By now the keepouts hold the start and the objects of every stage, not only of the one to be
    // played.
    ScatterDressing(land, level, *terrain, placer.keepouts(), root.AddChild("breakables"));
    MarkStaticButMoving(land);
    BakeNavigation(root);
    placer.WarnOfSkipped();
    // The count of the level's objects against a mission, for the editor; in play it goes at once.
    root.AddChild("object count").Add<CalcCountObj>();
    root.Add<ModularRoadManager>();
    return {.SkippedObjects = placer.Skipped()};
}

std::vector<std::string> LevelNames() {
    constexpr std::string_view kFolder = "levels/", kEnding = ".json";
    std::vector<std::string> names;
    for (const std::string& file : Assets::List("levels")) {
        // "levels/1_2.json" has 15 characters: 7 go from the front and 5 from the end, which
        // leaves the 3 of "1_2".
        if (file.ends_with(kEnding))
            names.push_back(file.substr(kFolder.size(), file.size() - kFolder.size() - kEnding.size()));
    }
    return names;
}

std::string LevelFileOf(std::string_view name) {
    return fmt::format("levels/{}.json", name);
}

void RegisterLevelScenes() {
    // Only the file's name is captured, so a faulty level throws when its scene is built, not
    // here.
    for (const std::string& name : LevelNames())
        Scenes::Register(name, [file = LevelFileOf(name)](Node& root) { BuildLevel(root, ReadLevelFile(file)); });
}

} // namespace gm::levels
