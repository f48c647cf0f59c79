/*
 * Supplies the pieces from which drone templates are put together. DressDrone returns the art, and
 * builders look up the moving parts in it by name. AddFlyingBody and AddDroneGun add a body or a
 * gun where a drone needs one, and RegisterDrones runs the registration of both groups of
 * templates.
 */
#include "content/templates/weapons/drones/drone_dressing.h"

#include "content/kit/model/model.h"
#include "content/models/items/items.h"
#include "content/templates/resting_point.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/game/layers.h"
#include "gameplay/weapons/drones/dron.h"
#include "gameplay/weapons/guns/gun_controller.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm::drones {
namespace {

constexpr float kBobHeight = 0.07f;
constexpr float kBobSeconds = 1.6f;
constexpr float kRotorSeconds = 0.12f; // a turn

} // namespace

RefList<Node> PartsStartingWith(const Node& art, std::string_view prefix) {
    RefList<Node> parts;
    for (const Ref<Node>& child : art.Children()) {
        if (child->Name().starts_with(prefix))
            parts.push_back(child);
        // Searched even when the child itself matched, so a match inside a match is listed too,
        // after its parent.
        for (const Ref<Node>& below : PartsStartingWith(*child, prefix))
            parts.push_back(below);
    }
    return parts;
}

Node& DressDrone(Dron& drone, int modelId, sounds::Path hum) {
    Node& root = drone.node();
    root.SetLayer(Layers::kDrone);
    root.SetTag(Tags::kDrone);
    root.Add<SoundEmitter>(sounds::kDroneDeploy);
    root.Add<SoundEmitter>(hum);

    // Only this node bobs: the root, and the resting point added to it, stay still under the
    // hover.
    Node& bob = root.AddChild("bob");
    const models::Model& model = models::items::Drone(modelId);
    Node& art = models::Add(bob, "art", model);
    art.SetLocalScale(kArtScale);
    AddRestingPoint(root, model, kArtScale);

    auto& hover = root.Add<Animator>();
    AnimState& flying = hover.AddState("hover").Loop();
    // Rises to 0.07 at 0.8 seconds and is back at zero at 1.6, so the loop closes without a jump.
    flying.Move(bob, {{0, {}}, {kBobSeconds / 2, Vec3::Up * kBobHeight, Ease::InOut}, {kBobSeconds, {}, Ease::InOut}});
    for (const Ref<Node>& rotor : PartsStartingWith(art, "rotor"))
        flying.Turn(*rotor, {{0, {}}, {kRotorSeconds, {0, 360, 0}}});
    return art;
}

// DressDrone adds no body, so a drone that flies needs this call as well; it also fills the
// drone's Rigidbody_RB.
RigidBody& AddFlyingBody(Dron& drone, float drag) {
    auto& body = drone.node().Add<RigidBody>(1.f);
    body.SetUseGravity(false);
    body.Drag = drag;
    body.AngularDrag = 10;
    drone.Rigidbody_RB = body;
    return body;
}

Gun_Controller& AddDroneGun(Node& muzzle, Node& recoiling, sounds::Path shot, effects::Effect flash) {
    auto& gun = muzzle.Add<Gun_Controller>();
    gun.GNRpoint = muzzle;
    gun.referenceSound = shot;
    gun.OnceAnimShoot = true;

    ParticleSystem& burst = flash(muzzle.AddChild("flash"));
    // Leaves the flash to the "shoot" state, which plays it on entry; otherwise it would also fire
    // whenever the node is enabled.
    burst.PlayOnEnable = false;
    auto& kick = muzzle.Add<Animator>();
    kick.AddState("ready");
    kick.AddState("shoot")
        .Stretch(recoiling, {{0, Vec3::One}, {0.04f, {1.12f, 1.12f, 0.8f}, Ease::Out}, {0.16f, Vec3::One}})
        .OnEnter(Bind(&burst, [&burst] { burst.Play(); }));
    kick.AddTransition(kAnyState, "shoot").OnTrigger(weapons_anim::kIsAttack);
    kick.AddTransition("shoot", "ready").AtEnd();
    gun.ShootAnimator = kick;
    return gun;
}

} // namespace gm::drones

namespace gm {

// These must match their definitions in name, namespace and signature, or the link fails.
void RegisterGunDrones();
void RegisterFlyingDrones();

void RegisterDrones() {
    RegisterGunDrones();
    RegisterFlyingDrones();
}

} // namespace gm
