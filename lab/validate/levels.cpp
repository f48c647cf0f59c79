// Rules on the level files: each builds, what a car must reach can be driven to, and each stage has what its missions
// count.

#include "content/levels/level_builder.h"
#include "content/levels/object_placer.h"
#include "content/models/scenery/catalogue.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/find.h"
#include "gameplay/level/player_start_point.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

using Kind = Missions_Level::Type;

constexpr float kNearEnough = 3.5f; // a target in or beside an obstacle is reached from beside it

struct LevelOnFile {
    std::string Name;
    levels::LevelFile File;
};

std::vector<LevelOnFile> ReadLevels() {
    std::vector<LevelOnFile> found;
    for (const std::string& name : levels::LevelNames()) {
        try {
            found.push_back({name, levels::ReadLevelFile(levels::LevelFileOf(name))});
        } catch (const StartupError& error) {
            Log::Error("{}", error.what());
        }
    }
    return found;
}

// Every spot of one kind's entries in a list, such as the checkpoints of a stage.
int CountOf(const levels::LevelFile& level, const std::vector<const Json*>& entries, std::string_view kind) {
    int count = 0;
    for (const Json* entry : entries) {
        if (entry->Find("kind")->Text == kind)
            count += static_cast<int>(levels::ObjectSpots(level, *entry, kind).size());
    }
    return count;
}

bool IsReachable(Vec3 from, Vec3 to) {
    NavPath path;
    if (!NavMesh::CalculatePath(from, to, path) || path.Corners.empty())
        return false;
    return path.IsComplete || Distance(path.Corners.back().XZ(), to.XZ()) < kNearEnough;
}

void CheckReachable(const LevelOnFile& level, const std::vector<const Json*>& entries, std::string_view list) {
    const levels::Terrain terrain(level.File);
    const Vec3 start = FindComponent<PlayerStartPoint>()->node().Position();
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& kind = entries[i]->Find("kind")->Text;
        const levels::ObjectKind* registered = levels::FindObjectKind(kind);
        if (registered && !registered->MustBeReachable)
            continue;
        for (const Vec2 spot : levels::ObjectSpots(level.File, *entries[i], list)) {
            Require(IsReachable(start, terrain.OnGround(spot)), "{}: {}[{}], a \"{}\" at [{}, {}], cannot be driven to",
                    level.File.File, list, i, kind, spot.x, spot.y);
        }
    }
}

void CheckBuildsAndReaches(Session& session) {
    for (const LevelOnFile& level : ReadLevels()) {
        Scenes::Load(level.Name);
        session.RunFrames();
        if (!Require(FindComponent<PlayerStartPoint>() != nullptr, "{} did not build", level.File.File))
            continue;
        CheckReachable(level, level.File.Objects, "objects");
        for (size_t stage = 0; stage < level.File.Stages.size(); ++stage)
            CheckReachable(level, level.File.Stages[stage], fmt::format("stages[{}].objects", stage));
    }
}

// The targets that a stage's first mission counts must be there, in that stage's group.
void CheckStageTargets(const LevelOnFile& level, const LevelsConfig::Stage& stage, size_t index) {
    const auto& entries = level.File.Stages[index];
    const int target = static_cast<int>(stage.Missions.front().TargetCount);
    const auto need = [&](std::string_view kind, int have) {
        Require(have >= target, "{}: stage {} needs {} \"{}\" for its mission, and has {}", level.File.File, index + 1,
                target, kind, have);
    };
    switch (stage.Missions.front().MissionType) {
    case Kind::CheckPoint: need("checkpoint", CountOf(level.File, entries, "checkpoint")); break;
    case Kind::DestructObject: need("destructible", CountOf(level.File, entries, "destructible")); break;
    case Kind::CivilKilled:
        need("civil", CountOf(level.File, entries, "civil") + CountOf(level.File, level.File.Objects, "civil"));
        break;
    default: break;
    }
}

void CheckAgainstConfiguration(Session&) {
    for (const LevelOnFile& level : ReadLevels()) {
        const std::vector<std::string_view> numbers = Split(level.Name, '_');
        const std::optional<int> pack = ParseInt(numbers.front()), number = ParseInt(numbers.back());
        const bool isNamed = numbers.size() == 2 && pack && number;
        const LevelsConfig::LevelClass* config = isNamed ? FindLevel({*pack, *number}) : nullptr;
        if (!Require(config != nullptr, "{} is named for no level of the campaign", level.File.File))
            continue;
        if (!Require(config->Stages.size() == level.File.Stages.size(), "{} has {} stages, and the campaign {}",
                     level.File.File, level.File.Stages.size(), config->Stages.size()))
            continue;
        for (size_t i = 0; i < config->Stages.size(); ++i)
            CheckStageTargets(level, config->Stages[i], i);
        // A box hunt removes every stage's group.
        Require(CountOf(level.File, level.File.Objects, "gift_box") >= 1,
                "{} needs a \"gift_box\" place outside the stages, for the map's box hunt", level.File.File);
        Require(CountOf(level.File, level.File.Objects, "gate") >= 1, "{} needs a spawn \"gate\" for its waves",
                level.File.File);
        if (*pack == 1 && *number == 1)
            Require(CountOf(level.File, level.File.Objects, "cocoon_cinematic") == 1,
                    "{} needs the cocoon cinematic, or no level ever gets its waves", level.File.File);
    }
}

// Nothing placed by hand may stand on the asphalt, and what stops cars must keep clear of it.
void CheckRoadsClear(Session&) {
    constexpr int kAlongRow = 8;
    for (const LevelOnFile& level : ReadLevels()) {
        const levels::Terrain terrain(level.File);
        for (const auto* list : {&level.File.Landmarks, &level.File.Scenery}) {
            for (const levels::PieceSpec& piece : *list) {
                const auto* found = models::scenery::FindPiece(piece.Model);
                if (!found)
                    continue;
                const bool stops = found->Stops != models::scenery::Body::None;
                const float clearance = stops && !piece.To ? found->Radius * piece.Scale * 0.6f : 0;
                bool isClear = true;
                for (int i = 0; i < (piece.To ? kAlongRow : 1); ++i) {
                    const Vec2 spot = piece.To ? Lerp(piece.At, *piece.To, i / float(kAlongRow - 1)) : piece.At;
                    isClear = isClear && terrain.FromRoad(spot) > clearance;
                }
                Require(isClear, "{}:{}: a \"{}\" stands on a road", level.File.File, piece.Line, piece.Model);
            }
        }
    }
}

// What the level camera sees around a car, in units: across, behind and ahead.
constexpr float kViewHalfWidth = 15, kViewBehind = 7, kViewAhead = 15;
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
void CheckLandmarksInView(Session& session) {
    for (const LevelOnFile& level : ReadLevels()) {
        Scenes::Load(level.Name);
        session.RunFrames();
        const std::vector<Vec2> landmarks = LandmarksOfScene();
        const levels::Terrain terrain(level.File);
        for (const levels::RoadLine& road : terrain.Roads()) {
            const int step = std::max(1, RoundToInt(kViewsApart / road.Spacing));
            for (int i = 0; i < road.Count(); i += step) {
                const Vec2 car = road.Points[i];
                if (terrain.FromOutline(car) > -kViewBehind)
                    continue;
                const auto seen = [car](Vec2 p) {
                    return std::abs(p.x - car.x) < kViewHalfWidth && p.y > car.y - kViewBehind &&
                           p.y < car.y + kViewAhead;
                };
                Require(std::ranges::any_of(landmarks, seen), "{}: a car at [{}, {}] sees no building or landmark",
                        level.File.File, RoundToInt(car.x), RoundToInt(car.y));
            }
        }
    }
}

// Seen from the level camera, high behind the car, nothing may stand between it and a car on the road.
constexpr float kCameraBack = 15.4f, kCameraUp = 18.4f, kCarTop = 1.2f;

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

void CheckNothingHidesTheCar(Session& session) {
    for (const LevelOnFile& level : ReadLevels()) {
        Scenes::Load(level.Name);
        session.RunFrames();
        const levels::Terrain terrain(level.File);
        for (const Obstacle& thing : ObstaclesOfScene()) {
            if (const std::optional<Vec3> car = HiddenSpot(terrain, thing)) {
                Log::Error("{}: something at [{}, {}] hides a car at [{}, {}]", level.File.File, RoundToInt(thing.At.x),
                           RoundToInt(thing.At.y), RoundToInt(car->x), RoundToInt(car->z));
            }
        }
    }
}

const Registered<Rule> kBuilds("levels/build_and_reach", {CheckBuildsAndReaches});
const Registered<Rule> kConfiguration("levels/stages", {CheckAgainstConfiguration});
const Registered<Rule> kLandmarks("levels/landmark_in_view", {CheckLandmarksInView});
const Registered<Rule> kHidden("levels/nothing_hides_the_car", {CheckNothingHidesTheCar});
const Registered<Rule> kRoads("levels/roads_clear", {CheckRoadsClear});

} // namespace
} // namespace gm::lab
