// Rules on the level files: each builds, what a car must reach can be driven to, and each stage has what its missions
// count.

#include "content/levels/level_builder.h"
#include "content/levels/object_placer.h"
#include "content/models/scenery/catalogue.h"
#include "engine/navigation/nav_mesh.h"
#include "gameplay/level/player_start_point.h"
#include "lab/validate/config_rules.h"
#include "lab/validate/level_files.h"

namespace gm::lab {
namespace {

using Kind = Missions_Level::Type;

constexpr float kNearEnough = 3.5f; // a target in or beside an obstacle is reached from beside it

// Every spot of one kind's entries in a list, such as the checkpoints of a stage.
int CountOf(const levels::LevelFile& level, const std::vector<const Json*>& entries, std::string_view kind) {
    int count = 0;
    for (const Json* entry : entries) {
        if (entry->Find("kind")->Text == kind)
            count += static_cast<int>(levels::ObjectSpots(level, *entry, kind).size());
    }
    return count;
}

// Where the best way to the spot ends, or none when there is no way at all.
std::optional<Vec3> EndOfWay(Vec3 from, Vec3 to) {
    NavPath path;
    if (!NavMesh::CalculatePath(from, to, path) || path.Corners.empty())
        return std::nullopt;
    return path.IsComplete ? to : path.Corners.back();
}

std::string DescribeEnd(std::optional<Vec3> end, Vec3 spot) {
    if (!end)
        return "there is no way";
    return fmt::format("the way ends {:.1f} from it, at [{:.0f}, {:.0f}]", Distance(end->XZ(), spot.XZ()), end->x,
                       end->z);
}

// Points that an object keeps in its options and that a car has to get to as well: the panel that takes the key card,
// and where a car that fell is put back.
constexpr std::string_view kPointsToReach[] = {"control_panel", "revive_at"};

// Beside the object's own spots, whatever of those points it has.
std::vector<std::pair<std::string, Vec2>> SpotsToReach(const LevelOnFile& level, const Json& entry,
                                                       std::string_view list) {
    const std::string& kind = entry.Find("kind")->Text;
    std::vector<std::pair<std::string, Vec2>> spots;
    const levels::ObjectKind* registered = levels::FindObjectKind(kind);
    if (!registered || registered->MustBeReachable) {
        for (const Vec2 spot : levels::ObjectSpots(level.File, entry, list))
            spots.emplace_back(kind, spot);
    }
    for (const std::string_view option : kPointsToReach) {
        const Json* point = entry.Find(option);
        if (point && point->What == Json::Kind::List && point->Items.size() == 2)
            spots.emplace_back(fmt::format("{}'s {}", kind, option),
                               Vec2{float(point->Items[0].Number), float(point->Items[1].Number)});
    }
    return spots;
}

void CheckReachable(const LevelOnFile& level, const std::vector<const Json*>& entries, std::string_view list) {
    const levels::Terrain terrain(level.File);
    const Vec3 start = FindComponent<PlayerStartPoint>()->node().Position();
    for (size_t i = 0; i < entries.size(); ++i) {
        for (const auto& [what, spot] : SpotsToReach(level, *entries[i], list)) {
            const Vec3 goal = terrain.OnGround(spot);
            const std::optional<Vec3> end = EndOfWay(start, goal);
            Require(end && Distance(end->XZ(), goal.XZ()) < kNearEnough,
                    "{}: {}[{}], a \"{}\" at [{}, {}], cannot be driven to: {}", level.File.File, list, i, what, spot.x,
                    spot.y, DescribeEnd(end, goal));
        }
    }
}

void CheckBuildsAndReaches(Session&, const LevelOnFile& level) {
    if (!Require(FindComponent<PlayerStartPoint>() != nullptr, "{} did not build", level.File.File))
        return;
    CheckReachable(level, level.File.Objects, "objects");
    for (size_t stage = 0; stage < level.File.Stages.size(); ++stage)
        CheckReachable(level, level.File.Stages[stage], fmt::format("stages[{}].objects", stage));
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

const Registered<Rule> kBuilds("levels/build_and_reach",
                               {.Parts = kPartsOfLoadedLevels, .CheckLoaded = CheckBuildsAndReaches});
const Registered<Rule> kConfiguration("levels/stages", {CheckAgainstConfiguration});
const Registered<Rule> kRoads("levels/roads_clear", {CheckRoadsClear});

} // namespace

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

} // namespace gm::lab
