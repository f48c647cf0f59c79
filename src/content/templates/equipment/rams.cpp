// The templates "Rams/<name>_left" and "Rams/<name>_right".

#include "content/effects/effects.h"
#include "content/models/items/items.h"
#include "content/sounds/sound_objects.h"
#include "content/templates/equipment/mounted_item.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "gameplay/audio/studio_event_emitter_controller.h"
#include "gameplay/cars/rams/grinding_rams.h"
#include "gameplay/cars/rams/striking_rams.h"
#include "gameplay/game/layers.h"
#include "gameplay/weapons/weapons_anim.h"

namespace gm {
namespace {

using namespace sounds;
using models::Model;

constexpr float kScale = 1.15f;
constexpr float kToolReach = 1.4f; // a little past the tip: a brush counts
constexpr float kFlameReach = 2.8f;

// The trigger runs forward from the mount: a reach of 1.4 is centred at 0.7 and so covers 0 to
// 1.4. Its layer is set on the root, where the rules are too.
MountedItem Dress(Car_Ram& ram, const Model& model, float reach = kToolReach) {
    ram.node().SetLayer(Layers::kSensor);
    // Raised, so that it never feels the ground.
    AddTrigger<BoxCollider>(ram.node(), Vec3{1.5f, 0.6f, reach}, Vec3{0, 0.15f, reach / 2});
    return {ram, model, kScale};
}

// Hung on the model's "tip" part, so that the effect goes along when the art jolts or folds.
Node& AtTip(const MountedItem& item, float scale = 1) {
    Node& effect = item.Part("tip").AddChild("effect");
    effect.SetLocalScale(scale);
    return effect;
}

// The tool judders and throws sparks.
void Grind(MountedItem& item) {
    constexpr Vec3 kJolt{0, 0.04f, -0.08f};
    // The jolt moves the whole art, which leaves the tool's own turning alone. The clip lasts only
    // 0.12 seconds and repeats while uses keep coming, which makes the judder.
    item.WhenUsed(0.12f).Move(item.art(), {{0, {}}, {0.06f, kJolt}, {0.12f, {}}});
    // Must follow WhenUsed, because it looks up the states made there.
    item.StreamWhenUsed(effects::BiteSparks(AtTip(item, 0.7f)));
}

void DressCutter(CuttingRam& ram, const Model& model, Vec3 axis, Path sound) {
    MountedItem item = Dress(ram, model);
    // One turn in 0.45 seconds, ending in the pose it began with. The axis is a unit vector, so
    // times 360 it gives a full turn about that axis alone.
    item.Always().Turn(item.Part("tool"), {{0, {}}, {0.45f, axis * 360}});
    Grind(item);
    // The sound's controller goes to the rules instead of a clip, so the animator has no part in
    // when it is heard.
    ram.studioEventEmitterController = AddCutterSound(ram.node(), sound);
}

void BuildSaw(Node& root, const Model& model) {
    DressCutter(root.Add<Car_Saw>(), model, Vec3::Up, kRamSaw);
}

void BuildDrill(Node& root, const Model& model) {
    DressCutter(root.Add<Ram_Drill>(), model, Vec3::Forward, kRamDrill);
}

void BuildShovel(Node& root, const Model& model) {
    auto& shovel = root.Add<Ram_SnowShowel>();
    // The shovel has no turning tool, so it gets the judder alone, and its sound is handed to the
    // rules.
    shovel.refSound_Hit = kRamShovel;
    MountedItem item = Dress(shovel, model);
    Grind(item);
}

void BuildPusher(Node& root, const Model& model) {
    constexpr float kThrow = 1.1f;
    // The spring's length at rest, needed to keep it joined to the tool: stretched by 1 + 1.1 /
    // 0.32, about 4.44, it measures 1.42, which is 0.32 plus the throw.
    constexpr float kSpringLength = 0.32f;
    auto& pusher = root.Add<Car_Pusher>();
    pusher.ForcePush = 9000; // flings a car of mass 10 at 18 units a second
    MountedItem item = Dress(pusher, model);

    // Out by 0.06 seconds, held until 0.18 and home at 0.45. The tool's move, its swelling and the
    // spring all take their keys from here, so they stay in step.
    const auto outAndBack = [](Vec3 rest, Vec3 out) {
        return AnimKeys<Vec3>{{0, rest}, {0.06f, out, Ease::Out}, {0.18f, out}, {0.45f, rest, Ease::InOut}};
    };
    // It strikes for as long as its rules hold "is_ATTACK", and draws back when they let go.
    AnimState& punch = item.While(weapons_anim::kIsAttack).Begin;
    punch.Move(item.Part("tool"), outAndBack({}, Vec3::Forward * kThrow))
        .Stretch(item.Part("tool"), outAndBack(Vec3::One, Vec3::One * 1.5f))
        .Stretch(item.Part("spring"), outAndBack(Vec3::One, {1, 1, 1 + kThrow / kSpringLength}));
    item.Sounding(punch, kRamPusher);
    // On the root at the far end of the trigger, so the flash stays where the blow lands while the
    // tool draws back.
    item.Showing(punch, effects::BiteFlash(root.AddChild("pow", Vec3::Forward * kToolReach)));
}

// The tool vanishes as it strikes, and pops back when it is ready again.
MountedItem::Phases Reloading(MountedItem& item, AnimId parameter) {
    // Begin runs when the parameter is set and the ram is spent, End when it is cleared. As While
    // starts in a state of its own, a newly built ram shows its tool and makes no recharge sound.
    const MountedItem::Phases reload = item.While(parameter);
    reload.Begin.Hide(item.Part("tool"));
    // Also undoes the hiding, since the animator has left Begin by then.
    reload.End.Scale(item.Part("tool"), {{0, 0.1f}, {0.3f, 1, Ease::Overshoot}});
    item.Sounding(reload.End, kRamRecharge);
    return reload;
}

void BuildShocker(Node& root, const Model& model) {
    MountedItem item = Dress(root.Add<Car_Shocker>(), model);
    // Turns in a layer of its own, so it goes on through a recharge and the tool reappears already
    // spinning.
    item.Always().Turn(item.Part("tool"), {{0, {}}, {0.8f, {0, 0, 360}}});
    AnimState& zap = Reloading(item, weapons_anim::kIsRecharge).Begin;
    item.Sounding(zap, kRamShocker);
    item.Showing(zap, effects::EnergyFlash(AtTip(item, 1.5f), palette::kGlass));
}

void BuildBomber(Node& root, const Model& model) {
    auto& bomber = root.Add<Car_Bomber>();
    bomber.ExpPoint = root.AddChild("blast_point", Vec3{0, -0.3f, 0.6f});
    bomber.ExplosionRadius = 5;
    bomber.ExplosionForce = 7000;
    bomber.ExplosionEffect = Pool::Exp::explosion_brizant_low;
    MountedItem item = Dress(bomber, model);
    item.Sounding(Reloading(item, weapons_anim::kIsReload).Begin, kRamBomber);
}

// Shared by both flame rams, which differ in the fire they set, the jet and the roar. The reach
// passed on is 2.8, so their trigger is twice as long as that of the others.
void DressFlamer(Node& root, const Model& model, Pool::FlamesOnCar burn, effects::Effect jet, Path roar) {
    auto& flamer = root.Add<Car_Flamer>();
    flamer.FlameType = burn;
    MountedItem item = Dress(flamer, model, kFlameReach);
    // The clip moves nothing; it gives the roar its beat, once every 0.4 seconds while the flame
    // is in use, and gives StreamWhenUsed the states it needs on the next line.
    item.Sounding(item.WhenUsed(0.4f), roar);
    item.StreamWhenUsed(jet(AtTip(item)));
}

void BuildFlamer(Node& root, const Model& model) {
    DressFlamer(root, model, Pool::FlamesOnCar::burning_blazingFire_medium, effects::FlameJet, kRamFlamer);
}

void BuildDragonbreathe(Node& root, const Model& model) {
    DressFlamer(root, model, Pool::FlamesOnCar::burning_blazingFire_evilBlack_medium, effects::VoidFlameJet,
                kRamDragonbreathe);
}

struct RamKind {
    // Picks the model in models::items::Ram, while Name goes into the template's path, so the two
    // can change separately.
    int Id;
    std::string_view Name;
    void (*Build)(Node& root, const Model& model);
};

// The handlers made in RegisterRams keep references to these rows, so the table must last as long
// as the templates do; at namespace scope it does.
constexpr RamKind kRamKinds[] = {
    {1, "saw", BuildSaw},         {2, "pusher", BuildPusher},
    {3, "drill", BuildDrill},     {4, "shovel", BuildShovel},
    {5, "shocker", BuildShocker}, {6, "bomber", BuildBomber},
    {7, "flamer", BuildFlamer},   {8, "dragonbreathe", BuildDragonbreathe},
};

} // namespace

void RegisterRams() {
    using models::items::Side;
    // Two templates for each kind, such as "Rams/saw_left" and "Rams/saw_right". The model is
    // asked for inside the handler, so registering builds none.
    for (const RamKind& kind : kRamKinds) {
        for (const Side side : {Side::Left, Side::Right}) {
            Templates::Register(fmt::format("Rams/{}_{}", kind.Name, side == Side::Left ? "left" : "right"),
                                [&kind, side](Node& root) { kind.Build(root, models::items::Ram(kind.Id, side)); });
        }
    }
}

} // namespace gm
