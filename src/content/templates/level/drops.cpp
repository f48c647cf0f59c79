// What dead cars and smashed things leave on the ground.

#include "content/effects/effects.h"
#include "content/kit/pool_builder.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_paths.h"
#include "content/templates/level/level_templates.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/level_anim.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/level/resource_collectible.h"

namespace gm {
namespace {

using namespace palette;
using Kind = ResourcesCollectibles_Controller::Type;

constexpr float kMass = 4;
constexpr float kThrowSpeed = 6.5f;
// Also the radius of the foot's sphere, which is what holds the root this high above the ground.
constexpr float kHoverHeight = 0.7f;
constexpr float kReach = 1.1f;
constexpr float kLean = 30; // away from the camera, which so sees its face rather than its top

// The same colour tints both the glint while it lies there and the burst when it is taken. Entries
// that give no size get 1.15.
struct Look {
    models::ModelFunction Model;
    Color Shine;
    sounds::Path Sound;
    float Size = 1.15f;
};

// Kept out of the table below because the ruby has its own rules component and builder.
const Look kRubyLook{models::items::Ruby, kRuby, sounds::kPickupRuby, 1};
const std::pair<Kind, Look> kResourceLooks[] = {
    {Kind::Turbo, {models::items::Turbo, kGlass, sounds::kPickupTurbo}},
    {Kind::Alloy, {models::items::Alloy, kSteel, sounds::kPickupAlloy}},
    {Kind::Chems, {models::items::Chems, kAcid, sounds::kPickupChems}},
    {Kind::Electronics, {models::items::Electronics, kTeal, sounds::kPickupElectronics}},
    {Kind::Energycell, {models::items::EnergyCell, kYellow, sounds::kPickupEnergycell}},
    {Kind::GoldKey_Box, {models::items::GoldenKey, kYellow, sounds::kPickupKey, 1.3f}},
    {Kind::SilverKey_Box, {models::items::SilverKey, kWhite, sounds::kPickupKey, 1.3f}},
};

// The root's layer decides whether the player can take it. Its foot meets only the ground, so no car bumps into it.
RigidBody& AddBody(Node& root) {
    auto& body = root.Add<RigidBody>(kMass);
    body.Drag = 1.2f;
    // The foot is a ball and would roll; without this the art and the trigger would tumble with
    // it.
    body.SetFreezeRotation(true);
    // A node of its own, since collisions go by layer and the root's layer is needed for the
    // pickup trigger.
    Node& foot = root.AddChild("foot");
    foot.SetLayer(Layers::kScrap);
    foot.Add<SphereCollider>(kHoverHeight).Bounce = 0.4f;
    return body;
}

// It leaps up as it appears, and then spins and bobs.
void BuildArt(Node& art, const Look& look) {
    // Each motion has its own node so that none overwrites another: hop leaps and grows, lean
    // holds the tilt, and model spins within it, about the tilted axis.
    Node& hop = art.AddChild("hop");
    Node& lean = hop.AddChild("lean");
    lean.SetLocalEuler({kLean, 0, 0});
    Node& model = models::Add(lean, "model", look.Model);
    model.SetLocalScale(look.Size);
    // On the art and not on hop, so the glint neither leaps nor grows with the model.
    effects::Glint(art.AddChild("glint"), look.Shine);

    // It grows to full size in 0.3 seconds, peaks 1.4 up at 0.25 and has bounced to rest by 0.9.
    // The spin takes 2.4 seconds a turn, and the bob is 0.12 either way.
    art.Add<Animator>()
        .AddState("hover")
        .Scale(hop, {{0, 0.2f}, {0.3f, 1, Ease::Overshoot}})
        .Move(hop, {{0, {}}, {0.25f, {0, 1.4f, 0}, Ease::Out}, {0.9f, {}, Ease::Bounce}})
        .Drive([&model](float seconds) {
            // Only the turn and position are set here, so the size given to the model above is
            // kept.
            model.SetLocalEuler({0, 150 * seconds, 0});
            model.SetLocalPosition(Vec3::Up * (0.12f * std::sin(4 * seconds)));
        });
}

Node& AddArt(Node& root, const Look& look) {
    Node& art = root.AddChild("art");
    BuildArt(art, look);
    return art;
}

// Hung on the root beside the art, so the art can be hidden while this plays. One switch starts
// both burst and sound.
Node& AddTakenEffect(Node& root, const Look& look) {
    Node& effect = root.AddChild("taken", Vec3::Up * 0.6f);
    effects::Collected(effect, look.Shine);
    effect.Add<SoundEmitter>(look.Sound);
    effect.SetActive(false);
    return effect;
}

void BuildRuby(Node& root) {
    root.SetLayer(Layers::kPickup);
    root.SetTag(Tags::kRuby);
    auto& ruby = root.Add<CollectibleObject>();
    ruby.TypeObj = CollectibleObject::Type::Ruby;
    ruby.RB = AddBody(root);
    ruby.ColliderTrigger = AddTrigger<SphereCollider>(root, kReach);
    ruby.Art_Obj = AddArt(root, kRubyLook);
    ruby.Effect_Obj = AddTakenEffect(root, kRubyLook);
}

void BuildResource(Node& root, Kind kind, const Look& look) {
    // Unlike the ruby, which is on the pickup layer from the start, a resource begins as scrap.
    root.SetLayer(Layers::kScrap);
    AddTrigger<SphereCollider>(root, kReach);
    auto& animator = root.Add<Animator>();
    animator.AddState("lying");
    // The ruby's effect goes to its rules as a field; here the animator switches it on instead.
    animator.AddState("taken").Show(AddTakenEffect(root, look));
    animator.AddTransition("lying", "taken").When(level_anim::kIsPickup);
    // The way back switches the effect off again, so the same object can be dropped and taken more
    // than once.
    animator.AddTransition("taken", "lying").When(level_anim::kIsPickup, false);

    auto& pickup = root.Add<ResourceCollectible>();
    pickup.Type = kind;
    pickup.RB = AddBody(root);
    // Speed times mass, 4 * 6.5 = 26: applied as an impulse it gives 6.5 units a second, and a new
    // kMass would leave that speed as it is.
    pickup.Force = kMass * kThrowSpeed;
    pickup.StateAnimator = animator;
    pickup.Body_Obj = AddArt(root, look);
}

} // namespace

void RegisterDrops() {
    Templates::Register(PoolTemplatePath(Pool::kRubyList), BuildRuby);
    // The handler holds its own copies of the kind and the look, so it does not depend on the
    // loop's variables.
    for (const auto& [kind, look] : kResourceLooks)
        Templates::Register(PoolTemplatePath(kind), [kind, look](Node& root) { BuildResource(root, kind, look); });
}

} // namespace gm
