// What the drones' rules take for granted of their templates and their upgrades.

#include "engine/physics/collider.h"
#include "gameplay/weapons/drones/dron_bombastik.h"
#include "gameplay/weapons/drones/dron_polymorph.h"
#include "gameplay/weapons/drones/dron_saw.h"
#include "gameplay/weapons/drones/dron_swarm.h"
#include "gameplay/weapons/drones/gun_drones.h"
#include "gameplay/weapons/guns/gun_controller.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

using Upgrade = DronsConfig::Dron::Upgrade;

// Checks each configured drone twice over: first the numbers of its upgrades, then the template
// that its Path names. CheckDrones builds the template switched off and hands the drone on its
// root to CheckGuns, once for each upgrade, and to CheckFlyer, once in all. Both find out the
// drone's kind by casting, so a drone is held only to the needs of the kinds it belongs to.
void CheckUpgrade(const DronsConfig::Dron& drone, const Upgrade& upgrade) {
    Require(upgrade.TimeReload > 0, "drone {}: a TimeReload of {} would fire or search without pause", drone.ID,
            upgrade.TimeReload);
    Require(upgrade.RotateSpeed > 0, "drone {}: with a RotateSpeed of {} it never turns", drone.ID,
            upgrade.RotateSpeed);
    // Only the polymorph has to have a multiplier; for any other drone the first half is true and
    // the value is not looked at.
    Require(drone.ID != Dron_Polymorph::kId || upgrade.StatsMultiplier > 0,
            "drone {}: a StatsMultiplier of {} would break the polymorph's copy", drone.ID, upgrade.StatsMultiplier);
}

void CheckTurret(const std::string& path, const Gun_RotatePlatform& platform, const Upgrade& upgrade) {
    // The list must be tested before `front`, which is undefined on an empty one. Only the first
    // connector counts here.
    const bool armed = !platform.Guns.empty() && platform.Guns.front().Gun;
    Require(armed, "{}: a drone's turret needs a gun on its first connector", path);
    Require(!platform.ShowAnimator, "{}: a drone's turret must not have a ShowAnimator, or it hides", path);
    Require(platform.RotatePlatform_Sector > 0, "{}: a turret with a sector of 0 never turns", path);
    // The radius must be strictly greater: with a ShootingRadius of 20, a radar of 20 fails. As
    // this runs for each upgrade against the same template, the radar has to exceed the largest of
    // them. For radii of 15, 20 and 25 it must be above 25.
    Require(platform.Radar_Radius > upgrade.ShootingRadius,
            "{}: the turret's Radar_Radius must exceed the ShootingRadius {}, or it fires on forever", path,
            upgrade.ShootingRadius);
}

void CheckGuns(const std::string& path, Dron& drone, const Upgrade& upgrade) {
    // The cast gives an empty reference for a drone of another kind, and the block is then
    // skipped.
    if (const Ref<Dron_Gunner> gunner = Ref<Dron>(drone).As<Dron_Gunner>()) {
        if (Require(bool(gunner->Gun), "{}: a gun drone needs its first turret", path))
            CheckTurret(path, *gunner->Gun, upgrade);
        // The second turret is optional, but if it is there it must meet the same demands as the
        // first.
        if (gunner->Gun2)
            CheckTurret(path, *gunner->Gun2, upgrade);
    }
    if (const Ref<Dron_MiniUFO> ufo = Ref<Dron>(drone).As<Dron_MiniUFO>())
        Require(bool(ufo->Gun), "{}: the mini-UFO needs its gun", path);
    if (const Ref<Dron_Swarm> swarm = Ref<Dron>(drone).As<Dron_Swarm>()) {
        Require(!swarm->dron_Swarm_1_Drons.empty(), "{}: a swarm of no members does nothing", path);
        // An empty place in the list is a breach as well, and testing `member` first keeps it from
        // being dereferenced.
        for (const Ref<Dron_Swarm_1_Dron>& member : swarm->dron_Swarm_1_Drons)
            Require(member && member->Gun && member->transformDronChild, "{}: a swarm member lacks its gun", path);
    }
}

void CheckFlyer(const std::string& path, Dron& drone) {
    const Ref<Dron> ref = drone;
    if (const Ref<Dron_Bombastik> bomber = ref.As<Dron_Bombastik>()) {
        Require(bomber->Rigidbody_RB && bomber->SpawnBombPoint && bomber->animatorWeapon,
                "{}: the bomber needs its body, its bomb point and its rack", path);
        Require(bomber->BombType == Pool::Bomb::Bomb_ForDroneBombastik,
                "{}: the bomber's bomb must be a kind of its own, as pooled settings persist", path);
    }
    if (const Ref<Dron_Saw> saw = ref.As<Dron_Saw>()) {
        // One trigger among the colliders is enough; the others may be solid.
        const auto isTrigger = [](const Ref<Collider>& collider) { return collider->IsTrigger(); };
        Require(saw->Rigidbody_RB && std::ranges::any_of(saw->node().GetAll<Collider>(), isTrigger),
                "{}: the saw drone needs its body and a trigger to cut with", path);
    }
    if (const Ref<Dron_Polymorph> polymorph = ref.As<Dron_Polymorph>())
        Require(polymorph->ShapeAnimator && polymorph->CoreTransform && polymorph->GFX_ClonedDrone,
                "{}: the polymorph needs its animator, its core and its clone effect", path);
}

void CheckDrones(Session&) {
    for (const DronsConfig::Dron& config : DronsConfig::Instance().Drones) {
        // The upgrades are checked before the template is loaded, so that bad numbers are reported
        // even for a drone whose template is missing.
        for (const Upgrade& upgrade : config.Upgrades)
            CheckUpgrade(config, upgrade);
        const Template model = Templates::Load(config.Path);
        // A missing template ends the work on this drone alone, and the loop goes on to the next.
        if (!Require(bool(model), "drone {}: there is no template \"{}\"", config.ID, config.Path))
            continue;
        Node& root = model.InstantiateWith([](Node& built) { built.SetActive(false); });
        if (const Ref<Dron> drone = root.Get<Dron>()) {
            // The guns are checked again for each upgrade because the allowed radar depends on the
            // upgrade's ShootingRadius.
            for (const Upgrade& upgrade : config.Upgrades)
                CheckGuns(config.Path, *drone, upgrade);
            CheckFlyer(config.Path, *drone);
        } else {
            Log::Error("{} has no drone on its root", config.Path);
        }
        // This stands after both branches, so that a root without a drone is removed too and
        // nothing is left in the scene for the next drone.
        root.DestroyNow();
    }
}

const Registered<Rule> kDrones("drones/templates", {CheckDrones});

} // namespace
} // namespace gm::lab
