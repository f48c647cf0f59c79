// Close, low views of each level's start pad and heliports, where a ledge or a kerb through the pad would show.

#include "content/levels/level_builder.h"
#include "content/levels/terrain.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/pipeline/render_scene.h"
#include "engine/scene/find.h"
#include "gameplay/level/player_start_point.h"
#include "lab/driver/every_stage.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

constexpr float kPitch = 28;      // low, so that an edge standing proud casts its side to the camera
constexpr float kStandOff = 3.4f; // the pad's radii back from its middle
constexpr float kFieldOfView = 40;

bool IsShown(const levels::Plate& plate) {
    return plate.Kind == "PlayerStartPoint" || plate.Kind == "heliport";
}

Node& AddEye(Node& root) {
    for (Camera* camera : std::vector<Camera*>(RenderScene::Current().Cameras))
        camera->SetEnabled(false);
    Node& eye = root.AddChild("pad_eye");
    eye.SetTag("MainCamera");
    eye.Add<Camera>().FieldOfView = kFieldOfView;
    return eye;
}

void ShowPads(Studio& studio) {
    for (const std::string& name : levels::LevelNames()) {
        const levels::Terrain terrain(levels::ReadLevelFile(levels::LevelFileOf(name)));
        LoadWithEveryStage(studio, name);
        Node& eye = AddEye(FindComponent<PlayerStartPoint>()->node().Root());
        int shown = 0;
        for (const levels::Plate& plate : terrain.Plates()) {
            if (!IsShown(plate))
                continue;
            const Vec3 middle = terrain.OnGround(plate.At);
            const Vec3 back = Quat::Euler(kPitch, -35, 0) * Vec3::Back * (plate.Radius * kStandOff);
            eye.SetPosition(middle + back);
            eye.LookAt(middle);
            studio.RunFrames(2);
            studio.Shot(fmt::format("levels/pads/{}_{}_{}", name, shown++, plate.Kind));
        }
    }
}

const Registered<Exhibit> kPads("levels/pads", {ShowPads});

} // namespace
} // namespace gm::lab
