/*
 * Supplies the parts that trap templates have in common and puts finished trap kinds on the books.
 * A template's Build function calls the helpers here to paint stripes, add trigger boxes that pass
 * touches on to the trap, and hang lamps, sounds and contact damage on its nodes. Register then
 * enters that Build function twice, once as a bare template and once as an object that a level can
 * place and adjust. The lamp's flashing is run by an Animator that follows a single flag, so
 * whoever warns only has to set and clear it.
 */
#include "content/templates/weapons/traps/trap_dressing.h"

#include "content/kit/model/palette.h"
#include "content/models/items/fittings.h"
#include "content/sounds/sound_objects.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/game/layers.h"
#include "gameplay/weapons/on_collision_damage.h"
#include "gameplay/weapons/traps/trap.h"
#include "gameplay/weapons/traps/trap_trigger.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm::traps {
namespace {

using namespace palette;
using models::At;

constexpr float kBlinkSeconds = 0.24f;
constexpr float kLampScale = 2.4f; // to read from the level's camera

constexpr Color kLit{1, 0.8f, 0.15f, 0.85f};
constexpr Color kUnlit{1, 0.8f, 0.15f, 0};

void LampPost(models::Builder& m) {
    m.Cylinder(0.09f, 0.5f, kIron).At(0, 0.25f, 0).Thin();
    m.Box({0.34f, 0.12f, 0.34f}, kTyre).At(0, 0.52f, 0).Thin();
}

void Bulb(models::Builder& m) {
    m.Dome({0.16f, 0.2f, 0.16f}, kOrange).Glow(0.35f);
}

} // namespace

void HazardFrame(models::Builder& m, Vec2 size, float width, float base) {
    constexpr float kHeight = 0.04f;
    const float stripesPerUnit = 1.6f;
    for (const float side : {-1.f, 1.f}) {
        m.Group(At(0, base + kHeight / 2, side * (size.y - width) / 2), [&] {
            models::items::HazardBar(m, {size.x, kHeight, width}, std::max(2, int(size.x * stripesPerUnit)));
        });
        m.Group(At(side * (size.x - width) / 2, base + kHeight / 2 + 0.005f, 0).Turn(0, 90, 0), [&] {
            models::items::HazardBar(m, {size.y - 2 * width, kHeight, width},
                                     std::max(2, int(size.y * stripesPerUnit)));
        });
    }
}

// The zone stays at the parent's origin and only the box is offset by Centre. As a child it moves
// and switches on and off with its parent, which the press plates and the jaws' bite zone depend
// on.
TrapTrigger& AddTrapTrigger(Node& parent, std::string name, Trap& trap, const TriggerSpec& spec) {
    Node& zone = parent.AddChild(std::move(name));
    zone.SetLayer(Layers::kZone);
    AddTrigger<BoxCollider>(zone, spec.Size, spec.Centre);
    auto& relay = zone.Add<TrapTrigger>();
    relay.trap = trap;
    relay.UseOnTriggerEnter = spec.Enter;
    relay.UseOnTriggerStay = spec.Stay;
    relay.TriggerOnPlayer = spec.Cars.Player;
    relay.TriggerOnEnemy = spec.Cars.Enemy;
    relay.TriggerOnCivil = spec.Cars.Civil;
    relay.Param = spec.Param;
    return relay;
}

Node& AddWarningLamp(Node& parent, Vec3 at) {
    Node& lamp = models::Add(parent, "warning_lamp", LampPost);
    lamp.SetLocalPosition(at);
    lamp.SetLocalScale(kLampScale);
    Node& bulb = models::Add(lamp, "bulb", Bulb);
    bulb.SetLocalPosition({0, 0.58f, 0});
    Node& chirp = sounds::AddSoundObject(lamp, sounds::kTrapWarning);
    const Ref<MeshRenderer> glass = bulb.Get<MeshRenderer>();

    auto& blink = lamp.Add<Animator>();
    blink.AddState("off");
    // One turn of the loop lasts 0.24 seconds: the flash fades out by 0.12 as the bulb swells to
    // 1.4, then both come back. First and last keys are equal, so the loop has no jump.
    blink.AddState("flashing")
        .Loop()
        .Show(chirp)
        .Scale(bulb, {{0, 1}, {kBlinkSeconds / 2, 1.4f, Ease::Out}, {kBlinkSeconds, 1}})
        .Tint(
            *glass, "flash", [glass](Color flash) { glass->Flash = flash; },
            {{0, kLit}, {kBlinkSeconds / 2, kUnlit}, {kBlinkSeconds, kLit}}, kUnlit);
    blink.AddTransition("off", "flashing").When(weapons_anim::kIsOn);
    blink.AddTransition("flashing", "off").When(weapons_anim::kIsOn, false);
    return lamp;
}

void Warn(Node& lamp, float seconds) {
    const Ref<Animator> blink = lamp.Get<Animator>();
    blink->SetBool(weapons_anim::kIsOn, true);
    GameFuncs::Instance().DoActionAfterTime(seconds, [blink] {
        if (blink)
            blink->SetBool(weapons_anim::kIsOn, false);
    });
}

OnCollisionDamage& AddContactDamage(Node& part, float damage, bool staying) {
    auto& hurting = part.Add<OnCollisionDamage>();
    hurting.Damage = damage;
    hurting.DamageEnemy = hurting.DamageCivil = true;
    // Just one of the two flags is on, so a touch is not counted by both routes.
    hurting.UseOnCollisionEnter = !staying;
    hurting.UseOnCollisionStay = staying;
    return hurting;
}

Node& AddSoundObject(Node& parent, sounds::Path path) {
    return sounds::AddSoundObject(parent, path);
}

void Register(const Kind& kind) {
    Templates::Register("Traps/" + kind.Name, kind.Build);
    // The two function pointers are copied into the lambda because callers pass a temporary Kind,
    // which is gone before a level is built. Adjust may be null, but Build is called unchecked and
    // must be set. It runs first, as Adjust changes components that Build adds.
    levels::RegisterObjectKind(
        kind.Name, {.Build =
                        [build = kind.Build, adjust = kind.Adjust](Node& root, const levels::Placement& placement) {
                            build(root);
                            if (adjust)
                                adjust(root, placement);
                        },
                    .Radius = kind.Radius,
                    .Options = kind.Options,
                    .Plate = kind.Plate});
}

} // namespace gm::traps
