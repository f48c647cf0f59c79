// Each level from above, and in play from the level's own camera, with what the renderer spent on it.

#include "content/levels/level_builder.h"
#include "content/levels/object_placer.h"
#include "content/levels/terrain.h"
#include "content/models/scenery/catalogue.h"
#include "content/scenes/level/level_system.h"
#include "content/scenes/proving_ground.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/render_scene.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/debug/test_drive.h"
#include "gameplay/game/game.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/game/splash_controller.h"
#include "gameplay/level/player_start_point.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/tutorial/tutorial_step.h"
#include "lab/driver/busy_fight.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

constexpr float kAboveFieldOfView = 42;
constexpr float kAboveMargin = 6; // units

std::pair<int, int> PackAndLevel(const std::string& name) {
    const size_t bar = name.find('_');
    return {std::stoi(name.substr(0, bar)), std::stoi(name.substr(bar + 1))};
}

// Printed, to compare with the frame's budget.
void Report(std::string_view shot) {
    const RenderStats stats = Graphics::Current().LastFrame();
    fmt::print("{}: {} triangles, {} draw calls\n", shot, stats.Triangles, stats.DrawCalls);
}

// A level's films (a boss's entrance) bring cameras of their own that draw over any other: the view from above
// leaves them off.
void SwitchOffCameras() {
    const std::vector<Camera*> cameras = RenderScene::Current().Cameras; // switching one off may drop it from the list
    for (Camera* camera : cameras)
        camera->SetEnabled(false);
}

void ShowFromAbove(Studio& studio) {
    for (const std::string& name : levels::LevelNames()) {
        const levels::LevelFile level = levels::ReadLevelFile(levels::LevelFileOf(name));
        const levels::Terrain terrain(level);
        Vec2 low, high;
        terrain.Bounds(0, low, high);
        Scenes::Load(name);
        studio.RunFrames();
        FindComponent<Environment>()->Fog.Density = 0; // it would hide the land from so high
        SwitchOffCameras();
        const Vec2 middle = (low + high) * 0.5f;
        // High enough that the whole outline and a strip of the rim fit the square picture.
        const float reach = std::max(high.x - low.x, high.y - low.y) * 0.5f + kAboveMargin;
        const float height = reach / std::tan(kAboveFieldOfView * 0.5f * kDegToRad);
        // In the world's frame: the scene's root need not stand at the origin.
        Node& eye = FindComponent<PlayerStartPoint>()->node().Root().AddChild("above");
        eye.SetPosition({middle.x, height, middle.y});
        eye.SetLocalEuler({90, 0, 0});
        eye.SetTag("MainCamera");
        eye.Add<Camera>().FieldOfView = kAboveFieldOfView;
        studio.RunFrames(2);
        studio.Shot(fmt::format("levels/{}_above", name));
        Report(name);
    }
}

// Until the HUD exists, a test drive stands in for the level's flow: the car at the start, the camera above it.
void DriveOn(Studio& studio, const std::string& name) {
    Scenes::Load(name);
    studio.RunFrames();
    Node& start = FindComponent<PlayerStartPoint>()->node();
    Node& root = start.Root();
    Node& rig = root.AddChild("camera_rig");
    // The level camera's pose, as the level's rig holds it.
    const Quat down = Quat::Euler(level_camera::kPitch, 0, 0);
    Node& eye =
        rig.AddChild("camera", Vec3::Back * level_camera::kLookBehind + down * Vec3::Back * level_camera::kDistance);
    eye.SetLocalEuler({level_camera::kPitch, 0, 0});
    eye.SetTag("MainCamera");
    eye.Add<Camera>().FieldOfView = level_camera::kFieldOfView;

    TestDrive& drive = proving_ground::AddTestDrive(root);
    drive.node().SetPose(start.Position(), start.Rotation());
    drive.CameraRig = rig;
    studio.RunFrames(2); // the drive puts the car down as it starts
}

void PlayFrom(Studio& studio, const std::string& name, int stage, const BusyFight::Setting* setting = nullptr) {
    const auto [pack, level] = PackAndLevel(name);
    Splash_Controller::InitGame();
    if (setting)
        BusyFight::Use(*setting);
    tutorial::SkipToTheEnd(Progress::game());
    Progress::game().Tutorial_Cocoon_Cinematic_Compleate = true;
    if (auto* saved = Progress::levels().GetLevel(pack, level))
        saved->StageCurrent = stage;
    if (!Scenes::CanLoad(kHudScene)) {
        DriveOn(studio, name);
        return;
    }
    Game::LoadLevel(pack, level);
    studio.RunSeconds(3);
}

// The car, put down on a spot of the level and heading along the road there, runs on a little.
void ShotAt(Studio& studio, const levels::Terrain& terrain, Vec2 spot, const std::string& name) {
    if (const Ref<Car_Player> car = FindComponent<Car_Player>()) {
        Vec2 nearest, ahead;
        terrain.NearestOnRoad(spot, nearest, ahead);
        const Vec3 foot = terrain.OnGround(spot) + Vec3::Up * 0.6f;
        car->node().SetPose(foot, Quat::Euler(0, std::atan2(ahead.x, ahead.y) * kRadToDeg, 0));
    }
    studio.RunFrames(30);
    studio.Shot(name);
    Report(name);
}

void ShowInPlay(Studio& studio) {
    for (const std::string& name : levels::LevelNames()) {
        const levels::LevelFile level = levels::ReadLevelFile(levels::LevelFileOf(name));
        const levels::Terrain terrain(level);
        PlayFrom(studio, name, 0);
        Input::InjectKey(Key::Up, true);
        ShotAt(studio, terrain, level.Start, fmt::format("levels/{}_play", name));
        for (int i = 0; i < std::ssize(level.Views); ++i)
            ShotAt(studio, terrain, level.Views[i], fmt::format("levels/{}_view_{}", name, i + 1));
        Input::InjectKey(Key::Up, false);
    }
}

// Each stage of each level, by the first of its objects, with the stage's mission on the HUD.
void ShowStages(Studio& studio) {
    constexpr float kStandBack = 7; // south of the object, so that the camera has it in the middle
    for (const std::string& name : levels::LevelNames()) {
        const levels::LevelFile level = levels::ReadLevelFile(levels::LevelFileOf(name));
        const levels::Terrain terrain(level);
        for (int stage = 0; stage < std::ssize(level.Stages); ++stage) {
            if (level.Stages[stage].empty())
                continue;
            PlayFrom(studio, name, stage);
            const Vec2 spot = levels::ObjectSpots(level, *level.Stages[stage].front(), "objects").front();
            ShotAt(studio, terrain, spot - Vec2{0, kStandBack}, fmt::format("levels/{}_stage_{}", name, stage + 1));
        }
    }
}

// The car off the road, just beyond the first few trees and each landmark as the camera sees them: they must give way
// and let it be seen, at the highest picture settings and at the lowest.
void ShowBehindTrees(Studio& studio, const BusyFight::Setting& setting, std::string_view suffix) {
    constexpr float kBeyond = 2.5f; // units past the trunk, away from the camera
    constexpr int kTrees = 3;
    for (const std::string& name : levels::LevelNames()) {
        const levels::LevelFile level = levels::ReadLevelFile(levels::LevelFileOf(name));
        const levels::Terrain terrain(level);
        PlayFrom(studio, name, 0, &setting);
        const Ref<Node> bodies = FindNode("bodies");
        RefList<Node> trees;
        for (const Ref<Node>& body : bodies ? bodies->Children() : RefList<Node>{}) {
            const auto* piece = models::scenery::FindPiece(body->Name());
            if (piece && piece->Stops == models::scenery::Body::Trunk)
                trees.push_back(body);
        }
        for (int i = 0; i < std::min<int>(kTrees, std::ssize(trees)); ++i) {
            const Vec2 spot = trees[i]->Position().XZ() + Vec2{0, kBeyond};
            ShotAt(studio, terrain, spot, fmt::format("levels/{}_behind_tree_{}{}", name, i + 1, suffix));
        }
        // A landmark is tall: the car stands where its top hides it from the camera, looking down at 50 degrees.
        const Ref<Node> landmarks = FindNode("landmarks");
        for (const Ref<Node>& landmark : landmarks ? landmarks->Children() : RefList<Node>{}) {
            const Ref<MeshRenderer> look = landmark->GetInChildren<MeshRenderer>();
            const float height = look ? look->WorldBounds().Max.y - landmark->Position().y : 0;
            const Vec2 spot = landmark->Position().XZ() + Vec2{0, kBeyond + height * 0.3f};
            ShotAt(studio, terrain, spot, fmt::format("levels/{}_behind_{}{}", name, landmark->Name(), suffix));
        }
    }
}

const Registered<Exhibit> kAbove("levels/above", {ShowFromAbove, 1200, 1200});
const Registered<Exhibit> kBehindTrees("levels/behind_trees",
                                       {[](Studio& studio) { ShowBehindTrees(studio, BusyFight::kHighest, ""); }});
const Registered<Exhibit> kBehindTreesLowest("levels/behind_trees_lowest", {[](Studio& studio) {
                                                 ShowBehindTrees(studio, BusyFight::kLowest, "_lowest");
                                             }});
const Registered<Exhibit> kInPlay("levels/play", {ShowInPlay});
const Registered<Exhibit> kStages("levels/stages", {ShowStages});

} // namespace
} // namespace gm::lab
