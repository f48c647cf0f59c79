// Rules on what the level camera sees: a building or a landmark in every view along the roads, nothing between the
// camera and a car on a road, and scenery that gives way to the car everywhere else.

#include "content/levels/terrain.h"
#include "content/models/scenery/catalogue.h"
#include "content/scenes/level/level_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "lab/validate/level_files.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

// What the level camera sees around a car, in units: across, behind and ahead. Its picture ends 13 units ahead; a
// building or a landmark whose middle stands up to 2 units beyond shows its near side.
constexpr float kViewHalfWidth = 15, kViewBehind = 10, kViewAhead = 15;
constexpr float kViewsApart = 12; // along each road

bool IsLandmark(const Node& node) {
    const auto* piece = models::scenery::FindPiece(node.Name());
    return piece &&
           (piece->Kind == models::scenery::Family::Building || piece->Kind == models::scenery::Family::Landmark);
}

// Every building and landmark of the loaded level, placed by hand or scattered.
std::vector<Vec2> LandmarksOfScene() {
    std::vector<Vec2> found;
    for (const char* group : {"landmarks", "scenery", "bodies"}) {
        const Ref<Node> list = FindNode(group);
        for (const Ref<Node>& child : list ? list->Children() : RefList<Node>{}) {
            if (IsLandmark(*child))
                found.push_back(child->Position().XZ());
        }
    }
    return found;
}

// Along every road inside the outline, the view from a car there holds a building or a landmark.
void CheckLandmarksInView(Session&, const LevelOnFile& level) {
    const std::vector<Vec2> landmarks = LandmarksOfScene();
    const levels::Terrain terrain(level.File);
    for (const levels::RoadLine& road : terrain.Roads()) {
        const int step = std::max(1, RoundToInt(kViewsApart / road.Spacing));
        for (int i = 0; i < road.Count(); i += step) {
            const Vec2 car = road.Points[i];
            if (terrain.FromOutline(car) > -kViewBehind)
                continue;
            const auto seen = [car](Vec2 p) {
                return std::abs(p.x - car.x) < kViewHalfWidth && p.y > car.y - kViewBehind && p.y < car.y + kViewAhead;
            };
            Require(std::ranges::any_of(landmarks, seen), "{}: a car at [{}, {}] sees no building or landmark",
                    level.File.File, RoundToInt(car.x), RoundToInt(car.y));
        }
    }
}

// Seen from the level camera, high behind the car, nothing may stand between it and a car on the road.
const float kCameraBack =
    level_camera::kLookBehind + level_camera::kDistance * std::cos(level_camera::kPitch * kDegToRad);
const float kCameraUp = level_camera::kDistance * std::sin(level_camera::kPitch * kDegToRad);
constexpr float kCarTop = 1.2f;

struct Obstacle {
    Vec2 At;
    float Radius, Top;
};

std::vector<Obstacle> ObstaclesOfScene() {
    std::vector<Obstacle> found;
    for (const char* group : {"landmarks", "scenery", "bodies"}) {
        const Ref<Node> list = FindNode(group);
        for (const Ref<Node>& child : list ? list->Children() : RefList<Node>{}) {
            const auto* piece = models::scenery::FindPiece(child->Name());
            if (!piece)
                continue;
            const Bounds bounds = models::scenery::ModelOf(*piece).bounds();
            const float scale = child->LocalScale().x;
            found.push_back({child->Position().XZ(), std::max(bounds.Size().x, bounds.Size().z) * 0.4f * scale,
                             child->Position().y + bounds.Max.y * scale});
        }
    }
    return found;
}

bool Hides(const Obstacle& thing, Vec3 car) {
    const float behind = car.z - thing.At.y; // toward the camera
    if (behind <= 0 || behind >= kCameraBack || std::abs(thing.At.x - car.x) > thing.Radius)
        return false;
    return thing.Top > car.y + kCarTop + (kCameraUp - kCarTop) * behind / kCameraBack;
}

// The first spot along the roads where the thing hides a car, if any.
std::optional<Vec3> HiddenSpot(const levels::Terrain& terrain, const Obstacle& thing) {
    for (const levels::RoadLine& road : terrain.Roads()) {
        for (int i = 0; i < road.Count(); i += 2) {
            const Vec3 car = terrain.OnGround(road.Points[i]);
            if (terrain.FromOutline(road.Points[i]) < 0 && Hides(thing, car))
                return car;
        }
    }
    return std::nullopt;
}

void CheckNothingHidesTheCar(Session&, const LevelOnFile& level) {
    const levels::Terrain terrain(level.File);
    for (const Obstacle& thing : ObstaclesOfScene()) {
        if (const std::optional<Vec3> car = HiddenSpot(terrain, thing)) {
            Log::Error("{}: something at [{}, {}] hides a car at [{}, {}]", level.File.File, RoundToInt(thing.At.x),
                       RoundToInt(thing.At.y), RoundToInt(car->x), RoundToInt(car->z));
        }
    }
}

// Off the road, where the rule above does not look, scenery may stand between the camera and the car: it must give way.
void CheckSceneryGivesWay(Session&, const LevelOnFile& level) {
    for (const char* group : {"landmarks", "scenery", "dressing"}) {
        const Ref<Node> list = FindNode(group);
        for (const Ref<MeshRenderer>& renderer :
             list ? list->GetAllInChildren<MeshRenderer>(Include::Inactive) : RefList<MeshRenderer>{}) {
            const Material& material = *renderer->SharedMaterial();
            Require(material.SeeThrough || material.Shader != shaders::kToon,
                    "{}: \"{}\" in the {} would hide the car behind it", level.File.File, renderer->node().Name(),
                    group);
        }
    }
}

const Registered<Rule> kLandmarks("levels/landmark_in_view",
                                  {.Parts = kPartsOfLoadedLevels, .CheckLoaded = CheckLandmarksInView});
const Registered<Rule> kGivesWay("levels/scenery_gives_way",
                                 {.Parts = kPartsOfLoadedLevels, .CheckLoaded = CheckSceneryGivesWay});
const Registered<Rule> kHidden("levels/nothing_hides_the_car",
                               {.Parts = kPartsOfLoadedLevels, .CheckLoaded = CheckNothingHidesTheCar});

} // namespace
} // namespace gm::lab
