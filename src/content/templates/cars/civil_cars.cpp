/*
 * Builds the town's traffic from one table, where a row holds all that sets one car apart from the
 * others. RegisterCivilCars offers each row twice: as a bare template, which runs BuildCivil, and
 * as a level kind, which goes through PlaceCivil to read the placement's options and lift the car
 * to its ride height. The builders run later than the registration, so they depend on the table
 * staying in memory.
 */
#include "content/templates/cars/civil_cars.h"

#include "content/levels/object_kinds.h"
#include "content/sounds/sound_objects.h"
#include "content/templates/cars/car_chassis.h"
#include "content/templates/cars/enemy_roster.h"
#include "content/templates/world_bar.h"
#include "gameplay/audio/car_civil_sound.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/hud/bar_system.h"

namespace gm {
namespace {

using namespace palette;
using namespace sounds;
using enum Car_Civil::EscapingMode;

// The order of the fields is the order of the table's columns, as the rows are initialised by
// position.
struct CivilStats {
    std::string_view Name;
    float HitPoints, Mass;
    float Cruise, Flight; // units a second; all flee more slowly than the slowest player
    Car_Civil::EscapingMode Fears;
    sounds::Path Horn, LastGasp;
    Color Paint;
};

// clang-format off
constexpr CivilStats kCivils[] = {
    //                hp mass cruise flight
    {"hatchback",     16,  5,  4.0f,  8.0f,  EscapingBoth,   kCivilHornBeep,  kCivilDeadSqueak, kPastelPink},
    {"taxi",          20,  6,  5.0f,  9.0f,  EscapingPlayer, kCivilHornToot,  kCivilDeadSqueak, kYellow},
    {"ice_cream_van", 26,  8,  3.2f,  6.5f,  EscapingBoth,   kCivilHornTune,  kCivilDeadSqueak, kTeal},
    {"pickup",        26,  8,  4.2f,  8.0f,  EscapingPlayer, kCivilHornTruck, kCivilDead,       kGlass},
    {"camper",        32,  9,  3.5f,  7.0f,  EscapingBoth,   kCivilHornAooga, kCivilDead,       kOrange},
    {"tractor",       40, 12,  2.6f,  5.0f,  EscapingEnemy,  kCivilHornTruck, kCivilDead,       kAlien},
};
// clang-format on

// It looks often and near, and backs through a third of a circle.
void TuneForWalls(Car_Civil& car) {
    car.Turn_Speed = 2.4f;
    car.TimeToCheckWall = 0.2f;
    car.DistanceCheckWall = 4;
    car.TimeDuringTurn_EscapingWall = 1;
    car.TimeToSelectTurn_EscapingWall = 1.2f;
    car.GoBack_MaxSpeed = 12;
}

// The chassis comes first and the tuning after it, so the values set here are the ones that stand.
Car_Civil& BuildCivil(Node& root, const CivilStats& stats) {
    const models::CarModel& model = models::CarNamed(stats.Name);
    auto& car = root.Add<Car_Civil>();
    BuildChassis(car, model, {.Mass = stats.Mass, .Acceleration = 16, .Grip = 6, .Lean = 12, .Paint = stats.Paint});
    TuneForWalls(car);
    car.HP_StartPoints = car.HP_CurrentPoints = stats.HitPoints;
    // Speed limits are kept squared: the taxi's 5 and 9 units a second become 25 and 81.
    car.NormalDriveMaxSpeed = stats.Cruise * stats.Cruise;
    car.MaxSpeed = stats.Flight * stats.Flight;
    car.CurrentEscapingMode = stats.Fears;
    car.ActiveRadiusToTarget = 9;
    car.carCivilSoundSystem = AddCivilVoice(root, stats.Horn, stats.LastGasp);

    Node& display = root.AddChild("display");
    car.hpBarSystem = AddWorldBar(
        display, {.Height = RoofHeight(model), .Width = 1.3f, .Fill = ui::Role::Navigate, .HidesWhenFull = true});
    car.Scraps_ListOff.emplace_back(display);
    return car;
}

// The enemy's name is checked before anything is built. The lookup gives null for an unknown name
// and the result is dereferenced below, so Fail must not return.
void PlaceCivil(Node& root, const levels::Placement& placement, const CivilStats& stats) {
    const std::string hatches = placement.Text("hatches", "nipper");
    const EnemyStats* hatchling = FindEnemyStats(hatches);
    if (!hatchling)
        placement.Fail(fmt::format("there is no enemy \"{}\"", hatches));
    BuildCivil(root, stats).CocoonTranformToEnemyType = hatchling->Kind;
    root.Translate(Vec3::Up * kCarRideHeight, Space::World);
}

// Shared by the named kinds and the mixed one, so that all take the same "hatches" option and the
// same clearance.
void RegisterKind(std::string_view name, decltype(levels::ObjectKind::Build) build) {
    levels::RegisterObjectKind(
        std::string(name),
        {.Build = std::move(build), .Radius = 2.5f, .Options = {"hatches"}, .MustBeReachable = true});
}

} // namespace

void RegisterCivilCars() {
    // The lambdas outlive this loop. Capturing by reference works because `stats` refers to an
    // element of the static table; a loop variable held by value would dangle.
    for (const CivilStats& stats : kCivils) {
        Templates::Register(fmt::format("Civils/{}", stats.Name), [&](Node& root) { BuildCivil(root, stats); });
        RegisterKind(stats.Name, [&](Node& root, const levels::Placement& at) { PlaceCivil(root, at, stats); });
    }
    // The choice follows the node's place among its siblings, not chance, so a level gets the same
    // cars each time. Sibling 7 of six rows gives 7 % 6 = 1, the taxi.
    RegisterKind("civil", [](Node& root, const levels::Placement& at) {
        const int turn = root.SiblingIndex();
        PlaceCivil(root, at, kCivils[turn % std::ssize(kCivils)]);
    });
}

} // namespace gm
