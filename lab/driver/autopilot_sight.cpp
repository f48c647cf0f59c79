// What the autopilot looks at on the level: where to drive, what to swerve for and what to steer round.

#include "lab/driver/autopilot_sight.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/missions_level.h"
#include "gameplay/level/objects/box_on_level_giftboxes.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/level/objects/dead_trigger.h"
#include "gameplay/level/objects/rocket_part_on_level_part.h"
#include "gameplay/level/resource_collectible.h"
#include "lab/driver/autopilot_tactics.h"
#include "lab/driver/nearest.h"

namespace gm::lab {
namespace {

constexpr float kDetourDistance = 12; // units
constexpr float kDetourBearing = 60;  // degrees either side of the way ahead
constexpr float kSightDistance = 40;  // units
constexpr float kBendReached = 4;
constexpr float kLookAhead = 6;           // units, for what lies in the way
constexpr float kLookAheadSeconds = 0.9f; // of the car's speed, farther than kLookAhead when it goes fast
constexpr float kLookStep = 2;
constexpr float kAcidMargin = 3.5f; // units past the pool's edge: a car and a little
constexpr float kAtHand = 3;        // units: as far as a car gets backing out or turning from a standstill
constexpr float kAtHandMargin = 1.5f;

// Town cars far off are switched off until the player comes near, but a person hunting them still drives to where
// the town's traffic is.
template <class T>
Ref<Node> Nearest(const RefList<T>& cars, Vec3 from, bool evenSwitchedOff = false) {
    return NearestOf(cars, from, 1e9f, [evenSwitchedOff](const T& car) {
        return !car.IsDeath && (evenSwitchedOff || car.node().IsActive());
    });
}

// While the stage asks for civil cars, a person goes after them before the aliens.
bool IsHuntingCivils(Level_Controller& level) {
    const Missions_Level::Mission* hunt =
        level.Missions ? level.Missions->GetMission(Missions_Level::Type::CivilKilled) : nullptr;
    return hunt && hunt->IsActive && hunt->Counter < hunt->TargetCount;
}

// On a pool or within `margin` of its edge, where a car reaching the spot slides in.
bool IsByPool(const Ref<DeadTrigger>& zone, Vec2 point, float margin = kAcidMargin) {
    const Node& pool = zone->node();
    const Ref<BoxCollider> box = pool.Get<BoxCollider>();
    const Vec3 half = box ? box->Size() / 2 : Vec3::Zero;
    const Vec3 local = pool.Rotation().Inverse() * (Vec3{point.x, 0, point.y} - pool.Position().WithY(0));
    const Vec2 outside{std::max(std::abs(local.x) - half.x, 0.f), std::max(std::abs(local.z) - half.z, 0.f)};
    return pool.IsActive() && outside.Length() < margin;
}

// A drop that an enemy left at a pool's lip is not worth the acid.
bool IsByAcid(Vec3 point) {
    for (const Ref<DeadTrigger>& zone : FindComponents<DeadTrigger>()) {
        if (IsByPool(zone, point.XZ()))
            return true;
    }
    return false;
}

} // namespace

float BearingTo(const Node& car, Vec3 point) {
    const Vec3 forward = car.Forward().WithY(0).Normalized();
    const Vec3 to = (point - car.Position()).WithY(0).Normalized();
    return std::atan2(Cross(forward, to).y, Dot(forward, to)) * kRadToDeg;
}

namespace {

// A dropped resource close ahead, which a person swerves to pick up on the way.
Ref<Node> DropOnTheWay(const Node& car, const RefList<Node>& passedBy) {
    for (const Ref<ResourceCollectible>& drop : FindComponents<ResourceCollectible>()) {
        const Node& node = drop->node();
        const bool isPassed = std::ranges::find(passedBy, Ref<Node>(drop->node())) != passedBy.end();
        const bool isWorthIt = drop->Type != ResourcesCollectibles_Controller::Type::Turbo && node.IsActive() &&
                               !isPassed && !IsByAcid(node.Position());
        if (isWorthIt && Distance(node.Position(), car.Position()) < kDetourDistance &&
            std::abs(BearingTo(car, node.Position())) < kDetourBearing)
            return drop->node();
    }
    return nullptr;
}

// A part of the rocket shown on the level within sight, which a person goes for before anything else.
Ref<Node> RocketPartInSight(const Node& car) {
    for (const Ref<RocketPartOnLevel_Part>& spot : FindComponents<RocketPartOnLevel_Part>()) {
        const bool isShown = std::ranges::any_of(
            spot->Parts, [](const RocketPartOnLevel_Part::Part& part) { return part.Part_Obj->IsActive(); });
        if (isShown && spot->node().Layer() != Layers::kHeld &&
            Distance(spot->node().Position(), car.Position()) < kSightDistance)
            return spot->node();
    }
    return nullptr;
}

// A ruby at a pool's lip waits until the others are taken: the nearest of those, or none.
std::optional<Ref<Node>> RubyAwayFromAcid(Vec3 from) {
    std::optional<Ref<Node>> best;
    float bestDistance = 1e9f;
    for (const Ref<CollectibleObject>& ruby : FindComponents<CollectibleObject>()) {
        const Node& node = ruby->node();
        if (ruby->TypeObj != CollectibleObject::Type::Ruby || !node.IsActive() || node.Layer() == Layers::kHeld ||
            IsByAcid(node.Position()))
            continue;
        if (const float distance = Distance(from, node.Position()); distance < bestDistance) {
            bestDistance = distance;
            best = ruby->node();
        }
    }
    return best;
}

} // namespace

Ref<Node> ChooseTarget(Level_Controller& level, const RefList<Node>& passedBy) {
    const Vec3 from = level.Player->node().Position();
    if (const Ref<Node> part = RocketPartInSight(level.Player->node()))
        return part;
    if (const Ref<Node> heart = RepairWanted(level, passedBy))
        return heart;
    if (const Ref<Node> drop = DropOnTheWay(level.Player->node(), passedBy))
        return drop;
    if (const Ref<ArrowToTarget> arrow = ArrowToTarget::Instance()) {
        if (const Ref<Node> target = arrow->Target(); target && target->IsActive())
            return IsByAcid(target->Position()) ? RubyAwayFromAcid(from).value_or(target) : target;
    }
    if (IsHuntingCivils(level) && level.Civil_Generator) {
        if (const Ref<Node> civil = Nearest(level.Civil_Generator->GetAllCivils(), from, true))
            return civil;
    }
    if (const Ref<Node> enemy = level.Enemy_Generator ? Nearest(level.Enemy_Generator->GetAllEnemies(), from) : nullptr)
        return enemy;
    if (const Ref<Node> civil = level.Civil_Generator ? Nearest(level.Civil_Generator->GetAllCivils(), from) : nullptr)
        return civil;
    // The arrow leaves a box hunt to the eyes.
    for (const Ref<BoxOnLevel_Giftboxes>& box : FindComponents<BoxOnLevel_Giftboxes>()) {
        if (box->node().Layer() != Layers::kHeld)
            return box->node();
    }
    return nullptr;
}

namespace {

// The first pool that lies along the car's nose, or its tail, within that distance.
std::optional<Vec3> AcidAlong(const Node& car, float sign, float distance, float step, float margin) {
    const Vec3 forward = car.Forward().WithY(0).Normalized() * sign;
    for (const Ref<DeadTrigger>& zone : FindComponents<DeadTrigger>()) {
        for (float along = step; along <= distance; along += step) {
            if (IsByPool(zone, (car.Position() + forward * along).XZ(), margin))
                return zone->node().Position();
        }
    }
    return std::nullopt;
}

} // namespace

// Along the way ahead and not only at its end, or a car cutting across a pool's corner never sees it.
std::optional<Vec3> AcidAhead(const Node& car, float speed) {
    return AcidAlong(car, 1, std::max(kLookAhead, speed * kLookAheadSeconds), kLookStep, kAcidMargin);
}

bool IsAcidAtHand(const Node& car, bool isBacking) {
    return AcidAlong(car, isBacking ? -1.f : 1.f, kAtHand, kAtHand / 2, kAtHandMargin).has_value();
}

namespace {

// Whether a wall stands on the straight way between the two, at the height of the car's body.
bool IsWallBetween(Vec3 from, Vec3 to) {
    const Vec3 along = (to - from).WithY(0);
    return Physics::Raycast(from, along.Normalized(), along.Length(), MaskOf(Layers::kWall)).has_value();
}

} // namespace

// A bend close by is as good as reached, unless the wall it leads round stands between the car and the next one: a car
// at the end of a fence would otherwise aim through the fence at the far side.
Vec3 WayTo(Vec3 from, Vec3 to) {
    NavPath path;
    if (!NavMesh::CalculatePath(from, to, path) || path.Corners.size() < 3)
        return to;
    for (size_t i = 1; i < path.Corners.size(); ++i) {
        const Vec3& corner = path.Corners[i];
        if (Distance(corner.XZ(), from.XZ()) <= kBendReached)
            continue;
        return i > 1 && IsWallBetween(from, corner) ? path.Corners[i - 1] : corner;
    }
    return to;
}

} // namespace gm::lab
