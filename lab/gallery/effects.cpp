// Every effect over time, from the level camera's angle: one row each.

#include "content/effects/effects.h"

#include "content/kit/model/model.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

using namespace gm::effects;
using namespace gm::palette;

constexpr int kCell = 240; // pixels
constexpr int kRowsASheet = 7;
constexpr std::array kShotFrames{2, 5, 9, 15, 23, 33, 45, 62};

void Roadside(models::Builder& m) {
    m.Plate(80, 80, kGrass).Turn(-90, 0, 0);
    m.Plate(80, 7.4f, kVerge).Turn(-90, 0, 0).At(0, 0.01f, 0);
    m.Plate(80, 6, kRoad).Turn(-90, 0, 0).At(0, 0.02f, 0);
}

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
        studio.RunFrames(kShotFrames[shot] - std::exchange(frame, kShotFrames[shot]));
        sheet.Draw(Graphics::Current().Capture(), static_cast<int>(shot) * kCell, row * kCell);
    }
    node.DestroyNow();
}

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

void ShowDriving(Studio& studio) {
    BuildStage(24);
    Node& car = Node::Create("car");
    car.SetPose({-9, 0, -2}, Quat::Euler(0, 100, 0));
    for (const float side : {-1.f, 1.f}) {
        TyreTrail(car.AddChild("trail", {side * 0.8f, 0.05f, -0.9f})).Emitting = true;
        TurboFlame(car.AddChild("turbo", {side * 0.4f, 0.7f, -1.4f}));
    }
    WheelDust(car.AddChild("dust", {0.8f, 0, -1}));
    Exhaust(car.AddChild("exhaust", {-2, 0.5f, 0}));
    Tracer(car.AddChild("tracer", {2.5f, 1, 0}), kYellow);
    for (int frame = 0; frame < 75; ++frame) {
        car.Translate({0, 0, 0.2f});
        car.Rotate({0, -0.6f, 0});
        studio.RunFrames();
    }
    studio.Shot("effects/driving");
    studio.Save("effects/atlas", PaintParticleAtlas());
}

const Registered<Exhibit> kLarge("effects/large", {ShowLarge, kCell, kCell});
const Registered<Exhibit> kSmall("effects/small", {ShowSmall, kCell, kCell});
const Registered<Exhibit> kDriving("effects/driving", {ShowDriving});

} // namespace
} // namespace gm::lab
