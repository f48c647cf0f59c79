// The templates of the drones that leave home: "Drones/bomber", "saw" and "twin_saw"; and "Drones/polymorph".

#include "content/kit/model/model.h"
#include "content/kit/model/palette.h"
#include "content/sounds/sound_objects.h"
#include "content/templates/weapons/drones/drone_dressing.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "gameplay/audio/studio_event_emitter_controller.h"
#include "gameplay/weapons/drones/dron_bombastik.h"
#include "gameplay/weapons/drones/dron_polymorph.h"
#include "gameplay/weapons/drones/dron_saw.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

using namespace drones;
using models::PartOf;

enum DroneId { kBomber = 2, kSaw = 3, kPolymorph = 5, kTwinSaw = 8 };

// Drag a second. With the thrust held up to the last unit and a half, a steering drone keeps within a unit of a point
// that moves at eleven units a second, and settles on one that stands still.
constexpr float kBomberDrag = 4;
constexpr float kSawDrag = 4;
constexpr float kThrustFallsWithin = 1.5f; // units
constexpr float kThrustNear = 1;           // of the full thrust, at that distance
constexpr float kSawReach = 0.85f;         // units from the drone's centre

void KeepUp(Dron& drone) {
    drone._maxDistToSmoothSpeed = kThrustFallsWithin;
    drone._slowlyMoveCoef = kThrustNear;
}

// The rack shows a bomb on the way in, opens to drop it, and closes over the next one.
void AddBombRack(Dron_Bombastik& bomber, Node& art) {
    Node& rack = PartOf(art, "rack");
    bomber.SpawnBombPoint = PartOf(rack, "bomb");
    Node& dropSound = sounds::AddSoundObject(rack, sounds::kDroneBomberDrop);
    auto& motion = rack.Add<Animator>();
    motion.AddState("load").At(0.05f, Bind(&bomber, &Dron_Bombastik::CreateAndDeactiveBomb)).Lasting(0.2f);
    motion.AddState("armed").Loop().Turn(rack, {{0, {}}, {0.4f, {6, 0, 0}, Ease::InOut}, {0.8f, {}, Ease::InOut}});
    motion.AddState("drop").Turn(rack, {{0, {}}, {0.12f, {-35, 0, 0}, Ease::Out}, {0.6f, {-20, 0, 0}}}).Show(dropSound);
    motion.AddState("empty").KeepPose();
    motion.AddState("reload")
        .Stretch(rack, {{0, Vec3::One}, {0.3f, {1.2f, 0.8f, 1.2f}, Ease::Out}, {0.6f, Vec3::One, Ease::Overshoot}})
        .At(0.6f, Bind(&bomber, &Dron_Bombastik::CreateAndDeactiveBomb));
    motion.AddTransition("load", "armed").AtEnd();
    motion.AddTransition("armed", "drop").OnTrigger(weapons_anim::kIsRackAttack);
    motion.AddTransition("drop", "empty").AtEnd();
    motion.AddTransition("empty", "reload").OnTrigger(weapons_anim::kIsRackReload);
    motion.AddTransition("reload", "armed").AtEnd();
    bomber.animatorWeapon = motion;
}

void BuildBomber(Node& root) {
    auto& bomber = root.Add<Dron_Bombastik>();
    Node& art = DressDrone(bomber, kBomber, sounds::kDroneRotor);
    AddFlyingBody(bomber, kBomberDrag);
    KeepUp(bomber);
    bomber._minDistToTargetToDropBomb = 1; // near enough for a blast of five units, and reachable behind a fleeing car
    bomber.BombType = Pool::Bomb::Bomb_ForDroneBombastik;
    AddBombRack(bomber, art);
}

// While it cuts, the blades race and throw sparks.
void DressSaw(Dron_Saw& saw, Node& art, sounds::Path sound) {
    AddFlyingBody(saw, kSawDrag);
    KeepUp(saw);
    AddTrigger<SphereCollider>(saw.node(), kSawReach);
    saw.studioEventEmitterController = sounds::AddCutterSound(saw.node(), sound);

    auto& cutting = art.Add<Animator>();
    AnimState& idle = cutting.AddState("idle").Loop();
    AnimState& attack = cutting.AddState("attack").Loop();
    for (const Ref<Node>& blade : PartsStartingWith(art, "blade")) {
        idle.Turn(*blade, {{0, {}}, {0.5f, {0, 360, 0}}});
        attack.Turn(*blade, {{0, {}}, {0.1f, {0, 360, 0}}});
        ParticleSystem& sparks = effects::BiteSparks(blade->AddChild("sparks"));
        attack.OnEnter(Bind(&sparks, [&sparks] { sparks.Play(); }));
        attack.OnExit(Bind(&sparks, [&sparks] { sparks.Stop(); }));
    }
    attack.Stretch(art, {{0, Vec3::One}, {0.05f, {1.06f, 0.94f, 1.06f}}, {0.1f, Vec3::One}});
    cutting.AddTransition("idle", "attack").When(weapons_anim::kIsAttack);
    cutting.AddTransition("attack", "idle").When(weapons_anim::kIsAttack, false);
    saw.JawAnimator = cutting;
}

void BuildSaw(Node& root) {
    auto& saw = root.Add<Dron_Saw>();
    DressSaw(saw, DressDrone(saw, kSaw, sounds::kDroneRotor), sounds::kDroneSaw);
}

void BuildTwinSaw(Node& root) {
    auto& saw = root.Add<Dron_Saw>();
    DressSaw(saw, DressDrone(saw, kTwinSaw, sounds::kDroneRotor), sounds::kDroneTwinSaw);
}

// The shards orbit the core; they fly apart, and the core folds into the copy.
void BuildPolymorph(Node& root) {
    auto& polymorph = root.Add<Dron_Polymorph>();
    Node& art = DressDrone(polymorph, kPolymorph, sounds::kDroneHover);
    polymorph.OwnCollider = AddTrigger<SphereCollider>(root, 0.6f);
    polymorph.CoreTransform = PartOf(art, "core");
    polymorph.ColorDublicateDrone = Color::Hex(0xFFB3E8);

    Node& glow = root.AddChild("clone_glow");
    glow.SetActive(false);
    effects::Glint(glow, palette::kAlienPink);
    polymorph.GFX_ClonedDrone = glow;

    Node& poof = root.AddChild("poof");
    ParticleSystem& burst = effects::Poof(poof);
    burst.PlayOnEnable = false;

    auto& shape = art.Add<Animator>();
    AnimState& idle = shape.AddState("idle").Loop();
    AnimState& scatter = shape.AddState("scatter").KeepPose();
    AnimState& transform = shape.AddState("transform").KeepPose();
    for (const Ref<Node>& shard : PartsStartingWith(art, "shard")) {
        idle.Move(*shard, {{0, {}}, {0.6f, {0, 0.05f, 0}, Ease::InOut}, {1.2f, {}, Ease::InOut}});
        scatter.Stretch(*shard, {{0, Vec3::One}, {0.4f, Vec3::One * 1.6f, Ease::Out}});
        transform.Scale(*shard, {{0, 1}, {0.3f, 0, Ease::In}});
    }
    idle.Turn(art, {{0, {}}, {3, {0, 360, 0}}});
    scatter.Turn(art, {{0, {}}, {0.4f, {0, 540, 0}, Ease::In}});
    transform.Scale(PartOf(art, "core"), {{0, 1}, {0.15f, 1.4f, Ease::Out}, {0.4f, 0.1f, Ease::In}});
    transform.OnEnter(Bind(&burst, [&burst] { burst.Play(); }));
    transform.Show(sounds::AddSoundObject(root, sounds::kDronePolymorph));
    shape.AddTransition("idle", "scatter").When(weapons_anim::kIsScatter);
    shape.AddTransition("scatter", "transform").When(weapons_anim::kIsTransform);
    polymorph.ShapeAnimator = shape;
}

} // namespace

void RegisterFlyingDrones() {
    Templates::Register("Drones/bomber", BuildBomber);
    Templates::Register("Drones/saw", BuildSaw);
    Templates::Register("Drones/twin_saw", BuildTwinSaw);
    Templates::Register("Drones/polymorph", BuildPolymorph);
}

} // namespace gm
