// Traps that move cars: "Traps/magnet", "geyser", "trampoline", "speed_pad" and "drop_down".

#include "content/effects/effects.h"
#include "content/kit/model/palette.h"
#include "content/models/items/fittings.h"
#include "content/templates/weapons/traps/trap_dressing.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/objects/object_on_collision.h"
#include "gameplay/weapons/traps/force_traps.h"
#include "gameplay/weapons/traps/geysers.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

using models::At;
namespace items = models::items;
using namespace palette;
using traps::TriggerSpec;

// Builds and registers the traps that push, pull, throw or drop things on cars. Each builder makes
// the art, adds the trap's component with its forces and times, and puts a trigger where cars are
// to be caught. Sound, particles, lamps and motion hang on the trap's events, so they follow its
// state instead of keeping a clock of their own. Adjust functions run on a finished trap and
// change its fields, which is why handlers read times from the trap when the event fires.
constexpr Sides kEveryCar = kAllSides;

// Plays a clip of the trap's art each time the event fires.
template <class... Args>
AnimState& OnEvent(Event<Args...>& event, Node& art, std::string_view clip) {
    // An animator already on the art is reused, and "rest" is added once, so several events can
    // each give the same art a clip.
    auto& motion = art.GetOrAdd<Animator>();
    if (!motion.HasState("rest"))
        motion.AddState("rest");
    AnimState& state = motion.AddState(std::string(clip));
    // The trigger takes its name from the clip, as "is_pulse" from "pulse", so clips on one
    // animator need different names.
    const std::string trigger = fmt::format("is_{}", clip);
    motion.AddTransition(kAnyState, clip).OnTrigger(trigger);
    motion.AddTransition(clip, "rest").AtEnd();
    // The handler outlives this call, so it holds its own copy of the trigger's name; a reference
    // to the local string would dangle. The event's arguments are ignored.
    event.Add(&motion, [&motion, trigger](Args...) { motion.SetTrigger(trigger); });
    return state;
}

// Magnet: a horseshoe over the road. It hums and sparks while it pulls; between pulls its lamp warns of the next.
void MagnetArt(models::Builder& m) {
    m.Box({4.6f, 0.1f, 4.6f}, kSteel, 0.04f).At(0, 0.05f, 0);
    traps::HazardFrame(m, {4.6f, 4.6f});
    m.Group(At(-2.6f, 0, 0), [&] {
        items::HazardBar(m, {0.5f, 4.2f, 0.5f}, 1);
        m.Box({0.5f, 4.2f, 0.5f}, kYellow).At(0, 2.1f, 0);
    });
    m.Box({2.8f, 0.35f, 0.35f}, kIron).At(-1.3f, 4.1f, 0);
    // A part of its own, so that the pulse stretches the horseshoe and leaves the post, arm and
    // plate alone.
    m.Part("magnet", At(0, 3.3f, 0), [&] {
        m.Torus(0.7f, 0.26f, kRed, 180).Turn(0, 0, 180).At(0, 0.55f, 0).Gloss();
        m.Mirror([&] {
            m.Cylinder(0.26f, 0.6f, kRed).At(0.7f, 0.25f, 0).Gloss();
            m.Cylinder(0.27f, 0.3f, kSteel).At(0.7f, -0.2f, 0);
        });
    });
}

void BuildMagnet(Node& root) {
    Node& art = models::Add(root, "art", MagnetArt);
    auto& magnet = root.Add<TrapMagnet>();
    magnet.MagnetPoint = root.AddChild("pull_point", {0, 0.6f, 0});
    magnet.MagnetPower = 30;
    magnet.TimeMagneting = 1.5f;
    magnet.TimeReloading = 2;
    // The pull has to act for as long as a car is in the field, hence Stay instead of Enter.
    traps::AddTrapTrigger(
        root, "field", magnet,
        {.Size = {4.6f, 3, 4.6f}, .Centre = {0, 1.5f, 0}, .Cars = kEveryCar, .Enter = false, .Stay = true});

    Node& sparks = art.AddChild("sparks", {0, 2.9f, 0});
    ParticleSystem& charge = effects::Shock(sparks);
    // The sparks wait for the first Switched event rather than starting as the trap is enabled.
    charge.PlayOnEnable = false;
    Node& hum = traps::AddSoundObject(root, sounds::kTrapMagnet);
    Node& lamp = traps::AddWarningLamp(root, {-2.6f, 0, 1.2f});
    // While it pulls, the hum and sparks are on; when it lets go both stop and the lamp warns for
    // TimeReloading, two seconds as built, which is the wait until the next pull.
    magnet.Switched.Add(&magnet, [&magnet, &charge, &hum, &lamp](bool pulling) {
        hum.SetActive(pulling);
        if (pulling) {
            charge.Play();
        } else {
            charge.Stop();
            traps::Warn(lamp, magnet.TimeReloading);
        }
    });
    // Switched fires with true and with false, and OnEvent does not look at the value, so the
    // horseshoe pulses both when a pull starts and when it ends.
    OnEvent(magnet.Switched, models::PartOf(art, "magnet"), "pulse")
        .Stretch(models::PartOf(art, "magnet"),
                 {{0, Vec3::One}, {0.1f, {1.15f, 0.9f, 1.15f}}, {0.4f, Vec3::One, Ease::Overshoot}});
}

// Geyser and fire geyser: a grate that rumbles and flashes its lamp while it gathers, then erupts.
void VentArt(models::Builder& m, Color rim) {
    // Shared by both vents, which differ in the colour of the rim alone.
    m.Cylinder(1.3f, 0.2f, kSteel).At(0, 0.1f, 0);
    m.Torus(1.2f, 0.14f, rim).At(0, 0.22f, 0);
    m.Row(5, {-0.8f, 0.24f, 0}, {0.8f, 0.24f, 0}, [&](Vec3 at) { m.Box({0.12f, 0.06f, 1.7f}, kIron).At(at).Thin(); });
    traps::HazardFrame(m, {3.4f, 3.4f}, 0.35f, 0);
}

void WaterVent(models::Builder& m) {
    VentArt(m, kBlue);
}

void FireVent(models::Builder& m) {
    VentArt(m, kOrange);
}

// What wells up from the grate while the vent gathers itself.
void WaterSwell(models::Builder& m) {
    m.Dome({1, 0.5f, 1}, kGlass).Gloss().Glow(0.2f);
}

void FireSwell(models::Builder& m) {
    m.Dome({1, 0.5f, 1}, kOrange).Glow(0.7f);
}

// Swells and bubbles through the pause before each eruption.
void AddGathering(Node& root, Geyser& geyser, models::ModelFunction swell) {
    Node& dome = models::Add(root, "swell", swell);
    dome.SetLocalPosition({0, 0.2f, 0});
    auto& motion = dome.Add<Animator>();
    // A single key holds the dome at a hundredth of its size, practically out of sight, until it
    // has to gather.
    motion.AddState("calm").Scale(dome, {{0, 0.01f}});
    motion.AddState("gather").Loop().Stretch(
        dome, {{0, {0.5f, 0.2f, 0.5f}}, {0.3f, {0.9f, 0.7f, 0.9f}, Ease::Out}, {0.6f, {0.5f, 0.2f, 0.5f}}});
    motion.AddTransition("calm", "gather").When(weapons_anim::kIsOn);
    motion.AddTransition("gather", "calm").When(weapons_anim::kIsOn, false);
    // The flag is inverted: here kIsOn means gathering, so the end of an eruption raises the dome
    // and the start of one puts it away.
    geyser.Switched.Add(&motion, [&motion](bool erupting) { motion.SetBool(weapons_anim::kIsOn, !erupting); });
}

template <class GeyserKind>
GeyserKind& BuildVent(Node& root, models::ModelFunction art, effects::Effect eruption, sounds::Path burst) {
    models::Add(root, "art", art);
    auto& geyser = root.Add<GeyserKind>();
    // As built, the vent erupts for 1.5 seconds and gathers for 2.5, so a full round takes four.
    geyser.TimeTurnOnGayser = 1.5f;
    geyser.TimeTurnOffGayser = 2.5f;
    Node& column = root.AddChild("column", {0, 0.2f, 0});
    column.SetLocalScale(1.4f);
    geyser.ParticleSystemGeyser = eruption(column);
    // The effect has to be created and stored first. From then on it is up to the geyser, not the
    // enabling of the node, to start it.
    geyser.ParticleSystemGeyser->PlayOnEnable = false;
    geyser.TriggerGO = root.AddChild("jet");
    // The zone goes under the "jet" node that the geyser holds as TriggerGO, apart from the art
    // and the column, so the geyser can reach the trigger without touching what is seen.
    traps::AddTrapTrigger(*geyser.TriggerGO, "zone", geyser,
                          {.Size = {2.2f, 3, 2.2f}, .Centre = {0, 1.5f, 0}, .Cars = kEveryCar});

    Node& sound = traps::AddSoundObject(root, burst);
    Node& rumble = traps::AddSoundObject(root, sounds::kTrapGeyserBubble);
    Node& lamp = traps::AddWarningLamp(root, {1.5f, 0, 1.5f});
    // The two sounds take turns: the burst during an eruption, the rumble during the pause. The
    // pause is read from the geyser when the event fires, so an "off" option set after building
    // also sets the length of the lamp's warning.
    geyser.Switched.Add(&geyser, [&geyser, &sound, &rumble, &lamp](bool erupting) {
        sound.SetActive(erupting);
        rumble.SetActive(!erupting);
        if (!erupting)
            traps::Warn(lamp, geyser.TimeTurnOffGayser);
    });
    return geyser;
}

void BuildGeyser(Node& root) {
    // BuildVent returns the concrete kind, which lets the caller set fields that the other vent
    // does not use, such as the throw here and the flames below.
    auto& geyser = BuildVent<Trap_Geyser>(root, WaterVent, effects::WaterGeyser, sounds::kTrapGeyser);
    AddGathering(root, geyser, WaterSwell);
    geyser.ForcePower = 700; // a throw of 14 units a second
    geyser.Damage = 5;
}

void BuildFireGeyser(Node& root) {
    auto& geyser = BuildVent<Trap_Fire_Geyser>(root, FireVent, effects::FireGeyser, sounds::kTrapFireGeyser);
    AddGathering(root, geyser, FireSwell);
    geyser.flameType = Pool::FlamesOnCar::burning_blazingFire_medium;
    geyser.flameDamagePerFrame = 0.1f;
    geyser.flameDuring = 2.5f;
}

void AdjustGeyser(Node& root, const levels::Placement& placement) {
    // Asks for the common base, so that one function serves both the water and the fire vent.
    // Options left out keep the built times.
    auto& geyser = *root.Get<Geyser>();
    geyser.TimeTurnOnGayser = placement.Number("on", geyser.TimeTurnOnGayser);
    geyser.TimeTurnOffGayser = placement.Number("off", geyser.TimeTurnOffGayser);
}

void TrampolineArt(models::Builder& m) {
    m.Around(6, [&] { m.Cylinder(0.1f, 0.5f, kIron).At(0, 0.25f, 1.5f).Thin(); });
    m.Torus(1.55f, 0.15f, kYellow).At(0, 0.5f, 0);
    // The mat is a separate part so that a bounce can squash it while the ring and legs stand
    // still.
    m.Part("mat", At(0, 0.48f, 0), [&] {
        m.Cylinder(1.45f, 0.06f, kBlue);
        m.Plate(items::ChevronOutline(0.6f), kWhite).Turn(-90, 180, 0).At(0, 0.04f, 0).Decal();
    });
}

void BuildTrampoline(Node& root) {
    Node& art = models::Add(root, "art", TrampolineArt);
    auto& trampoline = root.Add<Trap_Trampoline>();
    trampoline.ForcePower = 600; // a throw of 12 units a second
    traps::AddTrapTrigger(root, "mat", trampoline, {.Size = {3, 1.2f, 3}, .Centre = {0, 0.6f, 0}, .Cars = kEveryCar});
    // The mat drops to a fifth of its height in 0.08 seconds, widening a little, and springs back
    // by 0.5. The sound object is shown by the same clip, so picture and sound start together.
    OnEvent(trampoline.Bounced, art, "bounce")
        .Stretch(models::PartOf(art, "mat"),
                 {{0, Vec3::One}, {0.08f, {1.1f, 0.2f, 1.1f}, Ease::Out}, {0.5f, Vec3::One, Ease::Overshoot}})
        .Show(traps::AddSoundObject(root, sounds::kTrapTrampoline));
}

void AdjustPower(Node& root, const levels::Placement& placement) {
    // Serves two templates. A root has one of these components, and the lookup for the other comes
    // back empty and is passed over.
    if (const Ref<Trap_Trampoline> trampoline = root.Get<Trap_Trampoline>())
        trampoline->ForcePower = placement.Number("power", trampoline->ForcePower);
    if (const Ref<Trap_Turbo_SpringBoard> pad = root.Get<Trap_Turbo_SpringBoard>())
        pad->ForcePower = placement.Number("power", pad->ForcePower);
}

void PadArt(models::Builder& m) {
    m.Box({2.8f, 0.1f, 4}, kIron, 0.04f).At(0, 0.05f, 0);
    traps::HazardFrame(m, {2.8f, 4}, 0.3f);
}

void Chevron(models::Builder& m) {
    m.Plate(items::ChevronOutline(0.9f), kAcid).Turn(-90, 0, 0).Glow(0.6f).Decal();
}

void BuildSpeedPad(Node& root) {
    Node& art = models::Add(root, "art", PadArt);
    auto& pad = root.Add<Trap_Turbo_SpringBoard>();
    pad.ForcePower = 500; // ten units a second more, the way the car faces
    traps::AddTrapTrigger(root, "pad", pad, {.Size = {2.6f, 1, 3.8f}, .Centre = {0, 0.5f, 0}, .Cars = kEveryCar});
    // The chevrons light up in turn, forward.
    auto& chase = art.Add<Animator>();
    AnimState& running = chase.AddState("run").Loop();
    for (int index = 0; index < 3; ++index) {
        Node& chevron = models::Add(art, fmt::format("chevron_{}", index), Chevron);
        // The three stand at -1.1, 0 and 1.1 along the pad, the last one foremost.
        chevron.SetLocalPosition({0, 0.12f, -1.1f + 1.1f * index});
        chevron.SetLocalRotation(Quat::Euler(0, 180, 0)); // to point ahead
        // Chevrons start to light at 0, 0.2 and 0.4 and peak 0.15 later. The last is dim again at
        // 0.75, just inside the 0.8 loop; a fourth at this spacing would end at 0.95, past the
        // closing key, so the loop would have to grow.
        const float lit = 0.2f * index;
        running.Scale(chevron,
                      {{0, 0.8f}, {lit, 0.8f}, {lit + 0.15f, 1.15f, Ease::Out}, {lit + 0.35f, 0.8f}, {0.8f, 0.8f}});
    }
    OnEvent(pad.Launched, art, "launch").Show(traps::AddSoundObject(root, sounds::kTrapSpeedPad));
}

// Drop-down: a shelf of barrels over the road, which tips when a car rolls under its front edge.
void ShelfArt(models::Builder& m) {
    m.Mirror([&] { m.Group(At(2.4f, 2.1f, 0).Turn(0, 0, 90), [&] { items::HazardBar(m, {4.2f, 0.4f, 0.4f}, 5); }); });
    m.Box({5.2f, 0.25f, 1.4f}, kWood).At(0, 4.3f, 0);
    m.Mirror([&] { m.Box({0.1f, 0.5f, 1.3f}, items::kTimber).At(2.45f, 4.6f, 0); });
}

void Barrel(models::Builder& m) {
    m.Cylinder(0.42f, 1, kRed).Gloss();
    m.Torus(0.43f, 0.05f, kYellow).At(0, 0.25f, 0).Thin();
    m.Torus(0.43f, 0.05f, kYellow).At(0, -0.25f, 0).Thin();
}

void BuildDropDown(Node& root) {
    models::Add(root, "art", ShelfArt);
    // Boxes for the two posts. The shelf is given none here, so it puts nothing in the way of the
    // falling barrels.
    root.Add<BoxCollider>(Vec3{0.4f, 4.3f, 0.4f}, Vec3{2.4f, 2.15f, 0});
    root.Add<BoxCollider>(Vec3{0.4f, 4.3f, 0.4f}, Vec3{-2.4f, 2.15f, 0});
    auto& drop = root.Add<Trap_DropDown>();
    for (int index = 0; index < 3; ++index) {
        Node& barrel = models::Add(root, fmt::format("barrel_{}", index), Barrel);
        // The shelf's top is at 4.3 + 0.125 = 4.425 and a barrel reaches 0.5 below its centre, so
        // it stands 0.025 clear of the wood.
        barrel.SetLocalPosition({-1.4f + 1.4f * index, 4.95f, 0});
        barrel.SetLayer(Layers::kDebris);
        auto& body = barrel.Add<RigidBody>(3.f);
        // The box is as wide as the barrel, twice 0.42, and its rounded edges bring it nearer to a
        // cylinder.
        barrel.Add<BoxCollider>(Vec3{0.84f, 1, 0.84f}).SetRounding(0.3f);
        // The trap acts on the bodies in this list, so a barrel left out of it would not be
        // dropped with the others.
        drop.RigidbodyDynamics.push_back(body);
    }
    drop.aeSound_Drop = traps::AddSoundObject(root, sounds::kTrapDropDown);
    // Its edge is ahead of the shelf, so that the barrels land before a car that does not swerve.
    traps::AddTrapTrigger(root, "tripwire", drop, {.Size = {5, 2, 1}, .Centre = {0, 1, -4}, .Cars = kEveryCar});
}

} // namespace

void RegisterForceTraps() {
    // No Adjust and no Options: the magnet's power and times are the same wherever it is placed.
    traps::Register({.Name = "magnet", .Build = BuildMagnet, .Radius = 3.5f, .Plate = 3.8f});
    traps::Register({.Name = "geyser",
                     .Build = BuildGeyser,
                     .Adjust = AdjustGeyser,
                     .Radius = 2.5f,
                     .Options = {"on", "off"},
                     .Plate = 2.7f});
    // The two vents share AdjustGeyser and so must offer the same options, "on" and "off". The
    // trampoline and the speed pad share AdjustPower and "power" in the same way.
    traps::Register({.Name = "fire_geyser",
                     .Build = BuildFireGeyser,
                     .Adjust = AdjustGeyser,
                     .Radius = 2.5f,
                     .Options = {"on", "off"},
                     .Plate = 2.7f});
    traps::Register({.Name = "trampoline",
                     .Build = BuildTrampoline,
                     .Adjust = AdjustPower,
                     .Radius = 2.5f,
                     .Options = {"power"},
                     .Plate = 1.6f});
    traps::Register({.Name = "speed_pad",
                     .Build = BuildSpeedPad,
                     .Adjust = AdjustPower,
                     .Radius = 2.5f,
                     .Options = {"power"},
                     .Plate = 2.9f});
    traps::Register({.Name = "drop_down", .Build = BuildDropDown, .Radius = 4});
}

} // namespace gm
