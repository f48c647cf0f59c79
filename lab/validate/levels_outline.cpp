// Everything a level file places must lie within its outline's walls: a spawn gate against a wall drops its cars
// half through it, and they come out on the rim, where nobody can reach them.

#include "content/levels/object_placer.h"
#include "content/levels/terrain.h"
#include "lab/validate/config_rules.h"
#include "lab/validate/level_files.h"

namespace gm::lab {
namespace {

constexpr float kGateRoom = 6;  // a car dropped in turns and runs for a car's length before it meets the wall
constexpr float kPieceRoom = 1; // a pickup or a target that a car's nose must reach

// Kill zones may run out under the wall: they catch whoever falls, wherever.
bool MayStraddle(std::string_view kind) {
    return kind == "kill_zone";
}

void CheckWithin(const LevelOnFile& level, const levels::Terrain& terrain, const std::vector<const Json*>& entries,
                 std::string_view list) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& kind = entries[i]->Find("kind")->Text;
        if (MayStraddle(kind))
            continue;
        const float room = kind == "gate" ? kGateRoom : kPieceRoom;
        for (const Vec2 spot : levels::ObjectSpots(level.File, *entries[i], list)) {
            Require(terrain.FromOutline(spot) <= -room,
                    "{}: {}[{}], a \"{}\" at [{}, {}], lies {:.1f} inside the outline (beyond it when negative) and "
                    "needs {}",
                    level.File.File, list, i, kind, spot.x, spot.y, -terrain.FromOutline(spot), room);
        }
    }
}

void CheckInsideOutline(Session&) {
    for (const LevelOnFile& level : ReadLevels()) {
        const levels::Terrain terrain(level.File);
        CheckWithin(level, terrain, level.File.Objects, "objects");
        for (size_t stage = 0; stage < level.File.Stages.size(); ++stage)
            CheckWithin(level, terrain, level.File.Stages[stage], fmt::format("stages[{}].objects", stage));
    }
}

const Registered<Rule> kInside("levels/inside_outline", {CheckInsideOutline});

} // namespace
} // namespace gm::lab
