// The plates that levels lay on their ground (the start pad, heliports, pickups' pads, traps' floors) must lie on it:
// the land under each follows the plate, a car rolls over its rim from any side, and no kerb runs across it.

#include "content/levels/level_builder.h"
#include "content/levels/road_corners.h"
#include "content/levels/terrain.h"
#include "engine/physics/physics.h"
#include "gameplay/game/layers.h"
#include "lab/validate/config_rules.h"
#include "lab/validate/level_files.h"
#include "lab/validate/level_plates.h"

namespace gm::lab {
namespace {

constexpr int kAround = 24;        // points round each ring measured
constexpr float kBedded = 0.05f;   // how far the land under a plate may stray from it
constexpr float kRimStep = 0.1f;   // what a car's wheel meets at the rim, well under what stops it
constexpr float kOnRim = 0.1f;     // inside the rim, where a wheel first touches the plate
constexpr float kBeyondRim = 0.3f; // outside it, on the ground
constexpr float kDropFrom = 30;    // above the ground, where the rays start

constexpr float kNothing = -1e9f;

// The level's own ground, met from below: a plate's deck stands on it.
float LandAt(Vec2 point, float plane) {
    const auto hit =
        Physics::Raycast({point.x, plane - kDropFrom, point.y}, Vec3::Up, kDropFrom * 2, MaskOf(Layers::kGround));
    return hit ? hit->Point.y : kNothing;
}

// Whatever a wheel rests on, the ground or a plate's deck, looking down through triggers.
float SolidAt(Vec2 point, float plane) {
    Vec3 from{point.x, plane + kDropFrom, point.y};
    for (int hits = 0; hits < 8; ++hits) {
        const auto hit = Physics::Raycast(from, Vec3::Down, kDropFrom * 2, MaskOf(Layers::kDefault, Layers::kGround));
        if (!hit)
            break;
        if (!hit->Other->IsTrigger())
            return hit->Point.y;
        from = hit->Point + Vec3::Down * 0.01f;
    }
    return kNothing;
}

Vec2 OnRing(const levels::Plate& plate, int k, float radius) {
    const float angle = 2 * kPi * k / kAround;
    return plate.At + Vec2{std::cos(angle), std::sin(angle)} * radius;
}

} // namespace

PlateFit MeasurePlate(const levels::Plate& plate) {
    float stray = 0, step = 0;
    for (int k = 0; k < kAround; ++k) {
        for (const float part : {0.f, 0.5f, 1.f}) {
            const Vec2 under = OnRing(plate, k, plate.Radius * part);
            stray = std::max(stray, std::abs(LandAt(under, plate.PlaneAt(under)) - plate.PlaneAt(under)));
        }
        const Vec2 rim = OnRing(plate, k, plate.Radius - kOnRim), ground = OnRing(plate, k, plate.Radius + kBeyondRim);
        const float onRim = SolidAt(rim, plate.PlaneAt(rim)) - plate.PlaneAt(rim);
        const float beside = SolidAt(ground, plate.PlaneAt(ground)) - plate.PlaneAt(ground);
        step = std::max(step, onRim - beside);
    }
    return {.Stray = stray, .Step = step};
}

bool KerbCrosses(const levels::Terrain& terrain, const levels::KerbPlan& plan, const levels::Plate& plate) {
    const auto within = [&](Vec2 point) { return Distance(point, plate.At) < plate.Radius; };
    for (int road = 0; road < std::ssize(plan.Kerbed); ++road) {
        const levels::RoadLine& line = terrain.Roads()[road];
        for (int side = 0; side < 2; ++side) {
            const float offset = (side == 0 ? -1.f : 1.f) * line.HalfWidth;
            for (int i = 0; i < std::ssize(plan.Kerbed[road][side]); ++i) {
                if (plan.Kerbed[road][side][i] && (within(line.Side(i, offset)) || within(line.Side(i + 1, offset))))
                    return true;
            }
        }
    }
    for (const levels::RoadCorner& corner : plan.Corners) {
        for (size_t k = 0; k + 1 < corner.Arc.size(); ++k) {
            if (corner.Kerbed[k] && (within(corner.Arc[k]) || within(corner.Arc[k + 1])))
                return true;
        }
    }
    return false;
}

namespace {

void CheckPlates(Session&, const LevelOnFile& level) {
    const levels::Terrain terrain(level.File);
    const levels::KerbPlan kerbs = levels::PlanKerbs(terrain);
    for (const levels::Plate& plate : terrain.Plates()) {
        const auto [stray, step] = MeasurePlate(plate);
        const std::string what =
            fmt::format("{}: the \"{}\" at [{}, {}]", level.File.File, plate.Kind, plate.At.x, plate.At.y);
        Require(stray <= kBedded, "{} does not lie on the ground: the land strays {:.2f} from it", what, stray);
        Require(step <= kRimStep, "{} stands {:.2f} proud of the ground at its rim", what, step);
        Require(!KerbCrosses(terrain, kerbs, plate), "{} has a kerb running across it", what);
    }
}

const Registered<Rule> kPlates("levels/plates", {.Parts = kPartsOfLoadedLevels, .CheckLoaded = CheckPlates});

} // namespace
} // namespace gm::lab
