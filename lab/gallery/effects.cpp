// Every effect over time, from the level camera's angle: one row each.

#include "content/effects/effects.h"

#include "content/models/cars/car_rig.h"
#include "content/models/items/items.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

using namespace gm::effects;
using namespace gm::palette;

// A cell is as large as the window of the two sheet exhibits below, so that one capture fills it
// exactly.
constexpr int kCell = 240; // pixels
constexpr int kRowsASheet = 7;
// Counted from the effect's start, and closer together early on. They must rise, because Film runs
// the difference between neighbours: 2 frames, then 3, 4, 6, 8, 10, 12 and 17.
constexpr std::array kShotFrames{2, 5, 9, 15, 23, 33, 45, 62};

// The quarter turns lay the plates flat. Each lies 0.01 above the one before so that they do not
// flicker through each other, and the verge, 7.4 wide under a road of 6, shows 0.7 on either side.
void Roadside(models::Builder& m) {
    m.Plate(80, 80, kGrass).Turn(-90, 0, 0);
    m.Plate(80, 7.4f, kVerge).Turn(-90, 0, 0).At(0, 0.01f, 0);
    m.Plate(80, 6, kRoad).Turn(-90, 0, 0).At(0, 0.02f, 0);
}

// The camera is turned first, since its place is found by backing off along its own forward
// direction from a point 1 above the ground. That point stays in the middle of the picture at any
// distance.
void BuildStage(float distance) {
    models::Add(Node::Create("stage"), "ground", Roadside);
    Node& eye = Node::Create("camera");
    eye.SetEuler({50, 0, 0});
    eye.SetPosition(Vec3{0, 1, 0} - eye.Forward() * distance);
    eye.Add<Camera>().FieldOfView = 30;
}

void Film(Studio& studio, Effect effect, Image& sheet, int row) {
    Node& node = Node::Create("effect");
    node.SetPose({0, 0.4f, 0}, Quat::Euler(0, 70, 0));
    effect(node).Play();
    int frame = 0;
    for (size_t shot = 0; shot < kShotFrames.size(); ++shot) {
        // The exchange hands back the frame reached so far and stores the new one: the third shot
        // runs 9 - 5 = 4 frames.
        studio.RunFrames(kShotFrames[shot] - std::exchange(frame, kShotFrames[shot]));
        sheet.Draw(Graphics::Current().Capture(), static_cast<int>(shot) * kCell, row * kCell);
    }
    // Gone at once, so that the next row starts without it.
    node.DestroyNow();
}

// Sheets are numbered from 1, and the last is only as tall as its rows: 9 effects would give a
// sheet of 7 rows and one of 2, 480 pixels high. An empty list saves nothing.
void SaveSheets(Studio& studio, std::string_view name, const std::vector<Effect>& effects) {
    for (size_t first = 0; first < effects.size(); first += kRowsASheet) {
        const int rows = std::min<int>(kRowsASheet, effects.size() - first);
        Image sheet(kCell * kShotFrames.size(), kCell * rows);
        for (int row = 0; row < rows; ++row)
            Film(studio, effects[first + row], sheet, row);
        studio.Save(fmt::format("effects/{}_{}", name, first / kRowsASheet + 1), sheet);
    }
}

void ShowLarge(Studio& studio) {
    BuildStage(20);
    SaveSheets(studio, "large",
               {CarExplosion, SmallExplosion, AirBurst,  Firework,  BlazingExplosion, BigBlast,    LowBlast,
                MediumBlast,  FlashBlast,     VoidBlast, AcidBlast, AlienDeath,       BlackHole,   CocoonBurst,
                WaterGeyser,  FireGeyser,     Splash,    Confetti,  ConfettiFountain, LandingDust, Poof});
}

// Half as far away as in ShowLarge. The lambdas fit effects that take a colour to the one-argument
// Effect; their return type keeps the result a reference, where a plain lambda would return by
// value.
void ShowSmall(Studio& studio) {
    BuildStage(10);
    SaveSheets(studio, "small",
               {Shock,
                BombMarker,
                Burning,
                VoidBurning,
                Heal,
                BiteFlash,
                BiteSparks,
                AlienLaserImpact,
                LaserImpact,
                BulletImpact,
                MuzzleFlash,
                CannonFlash,
                [](Node& node) -> auto& { return EnergyFlash(node, kGlass); },
                FuseSparks,
                FlameJet,
                VoidFlameJet,
                SmallFire,
                RocketExhaust,
                [](Node& node) -> auto& { return Glint(node, kRuby); },
                [](Node& node) -> auto& { return Collected(node, kRuby); },
                [](Node& node) -> auto& { return Halo(node.AddChild("prize", {0, 1.2f, 0}), kYellow); }});
}

// Each part hangs on one built before it, the gun on the turret's connector and the flash on the
// gun's muzzle, so the order of these calls matters.
Node& AddArmedCar(Vec3 position, float yaw) {
    namespace items = models::items;
    Node& car = Node::Create("player");
    car.SetPose(position, Quat::Euler(0, yaw, 0));
    const models::CarRig rig = models::AddCar(car, "art", models::CarNamed("gator"));
    Node& turret = models::Add(*rig.Turret, "turret", items::TurretBase);
    Node& gun = models::Add(models::PartOf(turret, "connector"), "gun", items::Gun(1));
    MuzzleFlash(models::PartOf(gun, "muzzle"));
    models::Add(*rig.RamLeft, "ram", items::Ram(1, items::Side::Left));
    models::Add(*rig.RamRight, "ram", items::Ram(1, items::Side::Right));
    for (int slot = 0; slot < 2; ++slot) {
        models::Add(*rig.Drones[slot], "drone", items::Drone(slot + 1));
        models::Add(*rig.Gadgets[slot], "gadget", items::Gadget(slot + 1));
    }
    for (const Ref<Node>& exhaust : rig.Exhausts)
        TurboFlame(*exhaust);
    for (const Ref<Node>& wheel : rig.Trails) {
        TyreTrail(*wheel).Emitting = true;
        WheelDust(*wheel);
    }
    return car;
}

Node& AddBystander(std::string_view name, Vec3 position, float yaw) {
    Node& car = Node::Create(std::string(name));
    car.SetPose(position, Quat::Euler(0, yaw, 0));
    models::AddCar(car, "art", models::CarNamed(name));
    return car;
}

Node& AddItem(const models::Model& model, Vec3 position) {
    Node& item = Node::Create("item");
    item.SetPosition(position);
    model.BuildOn(item);
    return item;
}

// Effects and items among the cars, to judge their sizes by.
void ShowFight(Studio& studio) {
    using models::Model;
    BuildStage(30);
    Node& player = AddArmedCar({-12, 0, -4}, 100);
    Burning(AddBystander("pincher", {-6, 0, 4}, 150).AddChild("fire", {0, 1, 0}));
    Shock(AddBystander("spitter", {-0.5f, 0, 5.5f}, 200));
    BiteSparks(AddBystander("nipper", {3.4f, 0, 0.6f}, 250).AddChild("sparks", {0, 0.6f, 0.9f})).Play();
    for (const float x : {7.f, 8.3f, 9.6f})
        Glint(AddItem(Model::Of(models::items::Ruby), {x, 0.7f, -2}), kRuby);
    AddItem(Model::Of(models::items::Cocoon), {5, 0, -6});
    Node& bomb = AddItem(models::items::Bomb(1), {-9, 0.4f, 0.5f});
    FuseSparks(models::PartOf(bomb, "fuse"));
    // The bomb stands at 0.4, so the marker comes to 0.05, just above the road plate's 0.02.
    BombMarker(bomb.AddChild("marker", {0, -0.35f, 0}));

    // The explosion starts in pass 53 of 0 to 63, so the shot catches it 11 passes old. Meanwhile
    // the car covers 64 * 0.2 = 12.8 units and turns by 48 degrees, which gives its trails some
    // length.
    for (int frame = 0; frame < 64; ++frame) {
        if (frame == 53)
            CarExplosion(Node::Create("scene").AddChild("explosion", {7.5f, 0.5f, 4}));
        player.Translate({0, 0, 0.2f});
        player.Rotate({0, -0.75f, 0});
        studio.RunFrames();
    }
    studio.Shot("effects/fight");
    studio.Save("effects/atlas", PaintParticleAtlas());
}

const Registered<Exhibit> kLarge("effects/large", {ShowLarge, kCell, kCell});
const Registered<Exhibit> kSmall("effects/small", {ShowSmall, kCell, kCell});
const Registered<Exhibit> kFight("effects/fight", {ShowFight});

} // namespace
} // namespace gm::lab
