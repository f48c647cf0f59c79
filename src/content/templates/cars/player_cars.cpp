#include "content/templates/cars/player_cars.h"

#include "content/effects/effects.h"
#include "content/sounds/sound_objects.h"
#include "content/templates/cars/car_chassis.h"
#include "content/templates/cars/car_mouth.h"
#include "content/templates/cars/player_display.h"
#include "content/templates/cars/turbo_rig.h"
#include "content/templates/weapons/turrets.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/sound/sound.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/audio/car_sound.h"
#include "gameplay/cars/cars_anim.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/cars/player/car_player_turbo_bite.h"
#include "gameplay/cars/wheels/car_wheels_art_controller.h"
#include "gameplay/game/game.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm {
namespace {

using models::CarModel;
using models::CarRig;
using namespace palette;
using namespace sounds;

// How a car feels. Its hit points, bite, top speed and turn rate are upgraded, so they are in CarsData_Config.
struct Handling {
    std::string_view Name;
    float Mass, Acceleration, Grip, Lean; // as in ChassisTuning
    float WindUp;                         // seconds until it turns at its full rate
    float TurboSpeed;                     // units a second
    sounds::Path Engine;
    Color Paint;
};

// clang-format off
constexpr Handling kHandlings[] = {
    //            mass accel grip  lean wind-up turbo
    {"weevil",      9,  30,  5.0f,  10,  0.06f,  19,  kEngineLight,   kBlue},   // forgiving
    {"gator",      11,  29,  3.4f,  11,  0.08f,  21,  kEngineMuscle,  kGreen},  // a tail-happy hot rod
    {"bus",        20,  21,  3.4f,  15,  0.16f,  19,  kEngineHeavy,   kYellow}, // sways, and shoves
    {"berserker",  12,  38,  2.6f,  12,  0.06f,  23,  kEngineMuscle,  kRed},    // all power and no grip
    {"ironclad",   26,  22,  9.0f,   4,  0.04f,  17,  kEngineTracked, kIron},   // pivots on its tracks
    {"harvester",  16,  24,  4.4f,   9,  0.12f,  19,  kEngineHeavy,   kRed},    // steady
    {"bigfoot",    14,  33,  2.9f,  17,  0.10f,  22,  kEngineMuscle,  kBlue},   // soft and bouncy
    {"megalodon",  12,  36,  4.2f,  13,  0.08f,  25,  kEngineMuscle,  kTeal},   // carves
    {"railhog",    22,  23,  6.0f,   6,  0.16f,  26,  kEngineHeavy,   kPastelPink}, // slow to start, then on rails
    {"stacker",    13,  31,  6.5f,  12,  0.04f,  19,  kEngineLight,   kOrange}, // turns on the spot
    {"compactor",  30,  20,  5.0f,   6,  0.14f,  18,  kEngineHeavy,   kTeal},   // stops for nothing
};
// clang-format on

void TuneControls(Car_Player& car, const Handling& handling) {
    car.Turn_Smooth = true;
    car.Turn_SmoothSpeed = Time::kDefaultPhysicsStep / handling.WindUp;
    car.StabilizeOutDrift = true;
    car.StabilizeOutDrift_TimeInFrames = 20;
    car.StabilizeOutDrift_Multiplier = 0.4f;
    car.StabilizeON_FB = true;
    car.StabilizeMultiplier_FB = 14;
    car.MaxAngelToStabilize_FB = 25; // a wider window would undo the self-righting somersault
    car.PoliceBack_Speed = 1;        // below GoBack_SpeedToOn, or the spin would never turn into reversing
    car.GoBack_SpeedAcseleration = 20;
    car.GoBack_SpeedToOn = 2.5f;
    car.Turbo_MaxSpeed = handling.TurboSpeed * handling.TurboSpeed;
    car.Turbo_SpeedAcseleration = handling.Acceleration + 30;
    // A brake, not a freeze: the slowest aliens (6.5 units a second, 42 squared) keep a third of their pace.
    car.substractSpeedDeceleratingEnemies = 28;
}

void AddMounts(Car_Player& car, const CarRig& rig) {
    Node& root = car.node();
    auto& gadgets = root.Add<Car_Player_Gadgets>();
    for (int slot = 0; slot < std::ssize(rig.Gadgets); ++slot)
        gadgets.Gadgets.push_back({.Slot_ID = slot, .Connector = rig.Gadgets[slot]});
    gadgets.ShieldConnector = root.AddChild("shield_connector", Vec3::Up * 0.4f);
    car.Gadgets = gadgets;

    for (const Ref<Node>& point : rig.Drones)
        car.DronPoints.push_back({point});
    car.TopGunPlatform = AddRoofTurret(*rig.Turret);
    car.Ram_Connector_L = rig.RamLeft;
    car.Ram_Connector_R = rig.RamRight;
    car.BombGeneratePoint = rig.BombDrop;
    car.SoundListener_Connector = root.AddChild("listener_connector", Vec3::Up * 2);
}

Animator& AnimateMainGun(const CarRig& rig) {
    constexpr Vec3 kRecoil{0, 0, -0.35f};
    ParticleSystem& flash = effects::CannonFlash(rig.Muzzle->AddChild("flash"));
    flash.PlayOnEnable = false;

    auto& gun = rig.Barrel->Add<Animator>();
    gun.AddState("loaded");
    gun.AddState("fired")
        .Move(*rig.Barrel, {{0, {}}, {0.06f, kRecoil, Ease::Out}})
        .OnEnter(Bind(&flash, &ParticleSystem::Play));
    gun.AddTransition(kAnyState, "fired").OnTrigger(cars_anim::kIsAttack);
    gun.AddTransition("fired", "loaded").OnTrigger(cars_anim::kIsReload).Fade(0.35f);
    return gun;
}

void BuildPlayerCar(Node& root, const CarModel& model, const Handling& handling) {
    const bool closeUp = Game::currentGameScene == Game::Scenes::Garage;
    auto& car = root.Add<Car_Player>();
    const CarRig rig = BuildChassis(car, model,
                                    {.Mass = handling.Mass,
                                     .Acceleration = handling.Acceleration,
                                     .Grip = handling.Grip,
                                     .Lean = handling.Lean,
                                     .Paint = handling.Paint},
                                    closeUp ? models::Detail::Fine : models::Detail::Light);
    TuneControls(car, handling);
    AddMouth(car, model, rig);
    AddMounts(car, rig);
    AddPlayerDisplay(car, model);
    car.Turbo_Animator = AddTurboFlames(rig);
    car.TurboBite = AddTurboBite(root, model);
    if (rig.MainGun)
        car.mainGunAnimator = AnimateMainGun(rig);
    AddMainGun(car, rig);

    car.carSound = AddPlayerVoice(*rig.Root, handling.Engine); // on the art, so that the engine dies with the car
    car.Scraps_Container->Add<SoundEmitter>(kPlayerDeath);
}

void BuildShowCar(Node& root, const CarModel& model) {
    AnimateJaws(models::AddCar(root, "art", model, models::Detail::Fine));
}

// The car on the map shrinks away from one level and springs up on the next, with the drive heard between; standing,
// it now and then ("active_01") lunges and bounces on its wheels and looks about, which reads from above.
void AnimateMapHop(Node& root, Node& art) {
    Animator& animator = root.AddChild(kMapCarHopNode).Add<Animator>();
    animator.AddState("standing");
    animator.AddState("leaving").Scale(art, {{0, 1}, {0.2f, 0.05f, Ease::In}}).KeepPose().OnEnter([] {
        Sound::PlayOneShot(sounds::kMapTravel);
    });
    animator.AddState("arriving").Scale(art, {{0, 0.05f}, {0.25f, 1, Ease::Overshoot}});
    animator.AddState("idle")
        .Move(art, {{0, {}},
                    {0.14f, {0, 0.3f, 0.35f}, Ease::Out},
                    {0.28f, {}, Ease::In},
                    {0.38f, {0, 0.12f, 0}, Ease::Out},
                    {0.48f, {}, Ease::In}})
        .Turn(art, {{0, {}}, {0.16f, {0, 22, 0}}, {0.34f, {0, -22, 0}}, {0.5f, {}}});
    animator.AddTransition("standing", "leaving").When(cars_anim::kHide);
    animator.AddTransition("standing", "idle").OnTrigger(cars_anim::kActive01);
    animator.AddTransition("idle", "leaving").When(cars_anim::kHide);
    animator.AddTransition("idle", "standing").AtEnd();
    animator.AddTransition("leaving", "arriving").When(cars_anim::kShow);
    animator.AddTransition("arriving", "standing").AtEnd();
    // Now and then, as it waits, it bounces on its springs.
    animator.AddState("idling").Move(art, {{0, {}}, {0.15f, {0, 0.25f, 0}, Ease::Out}, {0.4f, {}, Ease::Bounce}});
    animator.AddTransition("standing", "idling").OnTrigger(cars_anim::kActive01);
    animator.AddTransition("idling", "leaving").When(cars_anim::kHide);
    animator.AddTransition("idling", "standing").AtEnd();
}

void BuildMapCar(Node& root, const CarModel& model) {
    const CarRig rig = models::AddCar(root, "art", model);
    AnimateJaws(rig);
    AnimateMapHop(root, *rig.Root);
    auto& wheels = root.Add<RotateWheelsByDirection>();
    wheels.wheelsArtController = AddWheelsArt(model, rig);
    wheels.turnKoef = model.Steers ? 8 : 0;
}

} // namespace

void RegisterPlayerCars() {
    for (const Handling& handling : kHandlings) {
        const CarModel& model = models::CarNamed(handling.Name);
        Templates::Register("Cars/" + model.Name, [&](Node& root) { BuildPlayerCar(root, model, handling); });
        Templates::Register("Cars/art/" + model.Name, [&](Node& root) { BuildShowCar(root, model); });
        Templates::Register("Cars/map_cars/" + model.Name, [&](Node& root) { BuildMapCar(root, model); });
    }
}

} // namespace gm
