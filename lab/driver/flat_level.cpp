/*
 * Takes over one campaign level for trying the rules: the configuration and save are adjusted in
 * place, and the level's scene name is registered anew with a builder for plain walled ground.
 * Prepare comes first, then changes through Config or SetMissions, then Load, because Prepare
 * clears the waves and drops and resets the missions.
 */
#include "lab/driver/flat_level.h"

#include "content/kit/model/model.h"
#include "content/scenes/proving_ground.h"
#include "content/templates/level/level_parts.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "gameplay/game/game.h"
#include "gameplay/game/layers.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "lab/driver/stand_in_scenes.h"

namespace gm::lab {
namespace {

constexpr float kSide = 80;

void Lawn(models::Builder& m) {
    // The grass is 160 across, reaching past the walls at 40 from the centre, and lies 2 cm below
    // the road so that the two do not fight for the same depth.
    m.Plate(2 * kSide, 2 * kSide, palette::kGrass).Turn(-90, 0, 0).At(0, -0.02f, 0).Decal();
    m.Plate(9, kSide, palette::kRoad).Turn(-90, 0, 0).Decal();
}

void BuildScene(Node& root, const Builder& furnish, FlatLevel::Layout layout) {
    root.AddChild("environment").Add<Environment>();
    Node& sun = root.AddChild("Directional Light");
    sun.SetLocalEuler({50, 35, 0});
    sun.Add<Light>();

    Node& field = root.AddChild("field");
    proving_ground::AddGround(field, kSide);
    models::Add(field, "lawn", Lawn);
    // Forward turned by each yaw and scaled by 40 puts one wall on each side of the square.
    for (const float yaw : {0.f, 90.f, 180.f, 270.f})
        proving_ground::AddWall(field, Quat::Euler(0, yaw, 0) * Vec3::Forward * (kSide / 2), {kSide, 2, 1.5f}, yaw);
    if (layout.HasStartPoint)
        AddStartPoint(field, {});
    if (layout.HasGates) {
        AddSpawnGate(field, FlatLevel::kGate1, 135, 1);
        AddSpawnGate(field, FlatLevel::kGate2, -45, 2);
    }
    if (furnish)
        furnish(field);
    // Baked last, so that the walls and whatever furnish added are already there to be counted as
    // ground or obstacles.
    field.Add<NavMesh>().Bake({.Ground = MaskOf(Layers::kGround), .Obstacles = MaskOf(Layers::kWall)});
}

} // namespace

void FlatLevel::Prepare() {
    Progress::Game& game = Progress::game();
    tutorial::SkipToTheEndInThisRun(game);
    game.Tutorial_StartLevel_Compleate = true;
    game.Tutorial_Cocoon_Cinematic_Compleate = true;

    Config().Waves.clear();
    Config().ResourcesList.clear();
    SetMissions({{.MissionType = Missions_Level::Type::EmemyKilled, .TargetCount = 100}}, true);
}

// A reference into the shared configuration, so writes take effect at once and last. The pack and
// level must exist there, as neither search result is checked.
LevelsConfig::LevelClass& FlatLevel::Config() {
    auto& pack = *std::ranges::find(LevelsConfig::Instance().Packs, kPack, &LevelsConfig::LevelsPack::Pack);
    return *std::ranges::find(pack.Levels, kLevel, &LevelsConfig::LevelClass::Level);
}

void FlatLevel::SetMissions(std::vector<LevelsConfig::Mission> missions, bool isEndless) {
    for (LevelsConfig::Stage& stage : Config().Stages) {
        stage.Missions = missions;
        stage.GenerationInfinitely = isEndless;
    }
}

void FlatLevel::Load(Builder furnish, Layout layout) {
    RegisterStandInScenesIfMissing();
    // Furnish and layout are captured by value, as the builder outlives this call.
    Scenes::Register(LevelSceneName(kPack, kLevel),
                     [furnish, layout](Node& root) { BuildScene(root, furnish, layout); });
    Game::LoadLevel(kPack, kLevel);
}

} // namespace gm::lab
