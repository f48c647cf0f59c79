// What the traps' rules take for granted of their templates: anything else breaks far from its cause.

#include "engine/physics/collider.h"
#include "gameplay/game/layers.h"
#include "gameplay/weapons/on_collision_damage.h"
#include "gameplay/weapons/traps/damage_traps.h"
#include "gameplay/weapons/traps/force_traps.h"
#include "gameplay/weapons/traps/trap_building_destroyer.h"
#include "gameplay/weapons/traps/trap_explosion_damage.h"
#include "gameplay/weapons/traps/trap_press.h"
#include "gameplay/weapons/traps/trap_teeths.h"
#include "gameplay/weapons/traps/trap_trigger.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

// The link runs from trigger to trap, so a trap's triggers are found by searching the whole
// template and comparing addresses. They need not lie below the trap, and two traps in one
// template keep their triggers apart.
RefList<TrapTrigger> TriggersOf(const Node& root, const Trap& trap) {
    RefList<TrapTrigger> triggers;
    for (const Ref<TrapTrigger>& trigger : root.GetAllInChildren<TrapTrigger>(Include::Inactive)) {
        if (trigger->trap == &trap)
            triggers.push_back(trigger);
    }
    return triggers;
}

void CheckTriggers(const std::string& path, const Node& root) {
    for (const Ref<TrapTrigger>& trigger : root.GetAllInChildren<TrapTrigger>(Include::Inactive)) {
        Require(bool(trigger->trap), "{}: {} relays to no trap", path, trigger->node().Name());
        Require(bool(trigger->node().Get<Collider>()), "{}: {} has no collider", path, trigger->node().Name());
    }
    // These act on cars that stay.
    for (const Ref<Trap>& trap : root.GetAllInChildren<Trap>(Include::Inactive)) {
        const bool staying = trap.As<TrapMagnet>() || trap.As<Trap_Spike>() || trap.As<Trap_Press>();
        for (const Ref<TrapTrigger>& trigger : TriggersOf(root, *trap)) {
            // A press's trigger with an empty Param is exempt and may relay entries alone, while
            // one with "Left" must have UseOnTriggerStay. Magnets and spikes have no such
            // exception.
            const bool isEntry = trap.As<Trap_Press>() && trigger->Param.empty();
            Require(!staying || isEntry || trigger->UseOnTriggerStay, "{}: {} must relay cars that stay", path,
                    trigger->node().Name());
        }
    }
}

void CheckPress(const std::string& path, const Trap_Press& press, const Node& root) {
    Require(press.LeftObjTranform->LocalPosition().z > press.RightObjTranform->LocalPosition().z,
            "{}: the left plate must stand at the larger z", path);
    // Collected over all the press's triggers, so a side may have several and their order does not
    // matter; with "Left" alone, right stays false and the check fails.
    bool left = false, right = false;
    for (const Ref<TrapTrigger>& trigger : TriggersOf(root, press)) {
        left |= trigger->Param == Trap_Press::kLeft;
        right |= trigger->Param == Trap_Press::kRight;
    }
    Require(left && right, "{}: the press needs triggers with the params \"Left\" and \"Right\"", path);
}

// Holds for angles from 0 up to but not including 360 on all three axes: 350 passes, while -10 and
// 360 fail although they name the same directions as 350 and 0.
bool InTurn(Vec3 angles) {
    return std::ranges::all_of(std::array{angles.x, angles.y, angles.z}, [](float a) { return a >= 0 && a < 360; });
}

void CheckJaws(const std::string& path, const Trap_Teeths& jaws) {
    Require(InTurn(jaws.EulerAnglesHidden) && InTurn(jaws.EulerAnglesShowed),
            "{}: the jaws' poses must lie in 0..360 and not cross 0", path);
    // Null both when there is no bite zone and when it holds no trigger. The check below tests
    // bite first, so TriggerDamageGO is read just when it exists.
    const Ref<TrapTrigger> bite =
        jaws.TriggerDamageGO ? jaws.TriggerDamageGO->GetInChildren<TrapTrigger>(Include::Inactive) : nullptr;
    Require(bite && bite->Param == Trap_Teeths::kBiteZone && !jaws.TriggerDamageGO->IsActiveSelf(),
            "{}: the bite zone must start inactive, with a trigger whose param is \"Damage\"", path);
}

void CheckBall(const std::string& path, const Trap_BuildingDestroyer& ball) {
    const float extreme = std::abs(ball.RotateMaxAngle.z);
    Require(extreme > 0, "{}: a wrecking ball with no swing angle divides by zero", path);
    // With a swing of 45 degrees, a Speed of 89 passes and 90 fails. The angle was taken by its
    // size, so its sign plays no part.
    Require(ball.Speed < 2 * extreme, "{}: the ball's Speed must stay below twice its angle, or it never turns back",
            path);
    // DeltaAngle turns a stored angle of 350 into -10, so a ball that hangs a little to the
    // negative side counts as 10 degrees from the middle, not 350.
    Require(std::abs(DeltaAngle(0, ball.DynamicTranform->LocalEuler().z)) <= extreme,
            "{}: the ball must start inside its swing", path);
}

void CheckStation(const std::string& path, const Trap_ExplosionDamage& station) {
    Require(station.Explosion_Radius > 0, "{}: a blast with no radius divides by zero", path);
    const int layer = station.node().Layer();
    Require(layer == Layers::kHollow || layer == Layers::kDestructible,
            "{}: bombs find a station only on the hollow or destructible layer", path);
    // A station without scraps passes with no container at all.
    Require(station.StickyFlamingScraps.empty() || (station.ContainerToDestroy && station.ContainerToDestroy->Parent()),
            "{}: a station's scraps need a container with a parent to outlive it", path);
}

// The saw and the spike only move: the hurting is their blade's.
void CheckHurtingPart(const std::string& path, const Trap& trap, const Node& root) {
    if (trap.node().Get<Trap_Saw>() || trap.node().Get<Trap_Spike>())
        Require(bool(root.GetInChildren<OnCollisionDamage>(Include::Inactive)),
                "{}: a saw or a spike needs an OnCollisionDamage", path);
}

// Applies the checks by kind to one built template. The casts are tried one after another, and a
// trap that fits none of them still has its triggers and its hurting part checked.
void CheckTrap(const std::string& path, const Node& root) {
    CheckTriggers(path, root);
    for (const Ref<Trap>& trap : root.GetAllInChildren<Trap>(Include::Inactive)) {
        if (const Ref<Trap_Press> press = trap.As<Trap_Press>())
            CheckPress(path, *press, root);
        if (const Ref<Trap_Teeths> jaws = trap.As<Trap_Teeths>())
            CheckJaws(path, *jaws);
        if (const Ref<Trap_BuildingDestroyer> ball = trap.As<Trap_BuildingDestroyer>())
            CheckBall(path, *ball);
        CheckHurtingPart(path, *trap, root);
    }
    for (const Ref<Trap_ExplosionDamage>& station : root.GetAllInChildren<Trap_ExplosionDamage>(Include::Inactive))
        CheckStation(path, *station);
}

void CheckTraps(Session&) {
    for (const std::string& path : Templates::Paths()) {
        if (!path.starts_with("Traps/"))
            continue;
        // Built switched off, which is why the searches in these checks ask for Include::Inactive.
        Node& root = Templates::Load(path).InstantiateWith([](Node& built) { built.SetActive(false); });
        CheckTrap(path, root);
        root.DestroyNow();
    }
}

const Registered<Rule> kTraps("traps/templates", {CheckTraps});

} // namespace
} // namespace gm::lab
