// The templates of the drones that shoot from home: "Drones/gunner", "gunship", "mini_ufo" and "swarm".

#include "content/kit/model/model.h"
#include "content/kit/model/palette.h"
#include "content/templates/weapons/drones/drone_dressing.h"
#include "gameplay/weapons/drones/dron_swarm.h"
#include "gameplay/weapons/drones/gun_drones.h"
#include "gameplay/weapons/guns/gun_controller.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {
namespace {

using namespace drones;
using models::PartOf;

// Builds the four gun-carrying drones and registers a builder under each template name. A builder
// adds the drone's component to the root, has DressDrone make the art, then looks up turret and
// muzzle parts in that art by name and hangs guns on them. The order matters: until the art exists
// there is no part to mount a gun on. The part names are thus a contract with the drone models,
// and renaming one there means renaming it here.
enum DroneId { kGunner = 1, kMiniUfo = 4, kGunship = 6, kSwarm = 7 };

constexpr float kRadarReach = 18; // beyond every drone's shooting radius, or its turret would never let go

ParticleSystem& LaserFlash(Node& node) {
    return effects::EnergyFlash(node, palette::kAcid);
}

ParticleSystem& StingFlash(Node& node) {
    node.SetLocalScale(0.6f);
    return effects::EnergyFlash(node, palette::kYellow);
}

// A pod gun on a turret that turns all round. The turret never hides: it has no animator of its own.
Gun_RotatePlatform& AddPodTurret(Node& art, std::string_view side, sounds::Path shot) {
    // The side completes both part names: an empty one finds "turret" and "muzzle", while "_r"
    // finds "turret_r" and "muzzle_r".
    Node& pod = PartOf(art, fmt::format("turret{}", side));
    auto& platform = pod.Add<Gun_RotatePlatform>();
    platform.RotatePlatform = pod;
    platform.RotatePlatform_Sector = 1;
    platform.RotateSpeed_Platform = 6;
    platform.Radar_Radius = kRadarReach;
    platform.Rotate_PredictionTarget = false;
    Gun_Controller& gun = AddDroneGun(PartOf(art, fmt::format("muzzle{}", side)), pod, shot, effects::MuzzleFlash);
    // The gun's connector is the same pod that the platform turns, so gun and turret share one
    // node.
    platform.Guns.push_back({.Slot_ID = 0, .Connector = pod, .Gun = gun});
    return platform;
}

void BuildGunner(Node& root) {
    auto& drone = root.Add<Dron_Gunner>();
    Node& art = DressDrone(drone, kGunner, sounds::kDroneRotor);
    drone.Gun = AddPodTurret(art, "", sounds::kDroneGunner);
}

void BuildGunship(Node& root) {
    auto& drone = root.Add<Dron_Gunner>();
    Node& art = DressDrone(drone, kGunship, sounds::kDroneRotor);
    drone.Gun = AddPodTurret(art, "_r", sounds::kDroneGunship);
    drone.Gun2 = AddPodTurret(art, "_l", sounds::kDroneGunship);
}

void BuildMiniUfo(Node& root) {
    auto& drone = root.Add<Dron_MiniUFO>();
    Node& art = DressDrone(drone, kMiniUfo, sounds::kDroneHover);
    drone.Gun = AddDroneGun(PartOf(art, "muzzle"), art, sounds::kDroneUfoShot, LaserFlash);
    drone._offset = {0, 0.5f, 0};
}

void BuildSwarm(Node& root) {
    auto& drone = root.Add<Dron_Swarm>();
    Node& art = DressDrone(drone, kSwarm, sounds::kDroneHover);
    // Numbering must start at 0 and have no gaps: with bee_0, bee_1 and bee_3 the loop stops at
    // index 2 and bee_3 never becomes a member.
    for (int index = 0;; ++index) {
        const Ref<Node> bee = art.FindDescendant(fmt::format("bee_{}", index));
        if (!bee)
            break;
        auto& member = bee->Add<Dron_Swarm_1_Dron>();
        member.transformDronChild = bee;
        // The muzzle is looked up in the whole art, not under the bee, so a model with a bee_3
        // needs a muzzle_3 as well.
        member.Gun =
            AddDroneGun(PartOf(art, fmt::format("muzzle_{}", index)), *bee, sounds::kDroneSwarmShot, StingFlash);
        drone.dron_Swarm_1_Drons.push_back(member);
    }
}

} // namespace

void RegisterGunDrones() {
    Templates::Register("Drones/gunner", BuildGunner);
    Templates::Register("Drones/gunship", BuildGunship);
    Templates::Register("Drones/mini_ufo", BuildMiniUfo);
    Templates::Register("Drones/swarm", BuildSwarm);
}

} // namespace gm
