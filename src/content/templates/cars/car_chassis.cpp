#include "content/templates/cars/car_chassis.h"

#include "content/effects/effects.h"
#include "content/models/cars/car_parts.h"
#include "content/models/cars/car_scraps.h"
#include "content/templates/cars/car_body_language.h"
#include "content/templates/cars/car_tread.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/physics/physics.h"
#include "gameplay/cars/car_ahead_wall_trigger.h"
#include "gameplay/cars/car_on_ground_trigger.h"
#include "gameplay/cars/car_scrap.h"
#include "gameplay/cars/wheels/car_tyres.h"
#include "gameplay/cars/wheels/car_wheel_trails.h"
#include "gameplay/cars/wheels/car_wheels_art_controller.h"
#include "gameplay/game/layers.h"

namespace gm {
namespace {

using models::CarKind;
using models::CarModel;
using models::CarRig;

constexpr Vec3 kGroundBelowOrigin{0, -kCarRideHeight, 0};
constexpr float kHullFriction = 0.15f; // times gravity, this must stay under 4, or slowed cars stall
constexpr float kRoundingPerHeight = 0.38f;
// Below the rounding, so that a car on its side rolls back onto its wheels; any lower, and it climbs walls.
constexpr float kMassPerHeight = 0.3f;
constexpr float kSensorReach = 0.3f;    // below the wheels
constexpr float kAheadReach = 0.6f;     // before the nose
constexpr float kAheadAboveRoad = 0.4f; // of the hull's height, so that a bump in the road is no wall
constexpr float kRightingPush = 480;    // acceleration for one step: a hop of two units with half a turn
constexpr float kScrapThrow = 900;      // force on a scrap of mass 1
constexpr float kTypicalSpeed = 11;     // units a second, for the wheels' spin

void Classify(Car& car, CarKind kind) {
    Node& root = car.node();
    root.SetLayer(kind == CarKind::Player ? Layers::kPlayer : Layers::kEnemy);
    root.SetTag(kind == CarKind::Player ? Tags::kPlayer : kind == CarKind::Civil ? Tags::kCivil : Tags::kEnemy);
    switch (kind) {
    case CarKind::Player: car.CurrentActorType = ActorType::Player; break;
    case CarKind::Enemy: car.CurrentActorType = ActorType::Enemy; break;
    case CarKind::Boss: car.CurrentActorType = ActorType::Boss; break;
    case CarKind::Minion: car.CurrentActorType = ActorType::Minion; break;
    case CarKind::Civil: car.CurrentActorType = ActorType::Civil; break;
    }
}

// Before the nose and clear of the road, so that it holds only what stands in the way.
void AddAheadSensor(Node& root, const Bounds& hull) {
    const Vec3 size{hull.Size().x * 0.8f, hull.Size().y * (1 - kAheadAboveRoad), kAheadReach};
    Node& ahead = root.AddChild("ahead_sensor", kGroundBelowOrigin + Vec3{hull.Center().x, hull.Max.y - size.y / 2,
                                                                          hull.Max.z + kAheadReach / 2});
    ahead.SetLayer(Layers::kSensor);
    AddTrigger<BoxCollider>(ahead, size);
    ahead.Add<Car_AheadWallTrigger>();
}

void AddBody(Car& car, const Bounds& hull, const ChassisTuning& tuning) {
    Node& root = car.node();
    RigidBody& body = root.Add<RigidBody>(tuning.Mass);
    body.Drag = tuning.Drag;
    body.AngularDrag = 1;
    car.Body_RB = body;
    car.MassPoint = root.AddChild("mass_point", kGroundBelowOrigin + Vec3::Up * (hull.Size().y * kMassPerHeight));

    auto& box = root.Add<BoxCollider>(hull.Size(), hull.Center() + kGroundBelowOrigin);
    box.SetRounding(hull.Size().y * kRoundingPerHeight);
    box.Friction = kHullFriction;

    // Well inside the hull's outline: it must not feel a neighbour, or the ground when the car lies on its side.
    Node& sensor = root.AddChild("ground_sensor", kGroundBelowOrigin);
    sensor.SetLayer(Layers::kSensor);
    AddTrigger<BoxCollider>(sensor, Vec3{hull.Size().x * 0.6f, 2 * kSensorReach, hull.Size().z * 0.72f});
    car.OnGroundTrigger = sensor.Add<Car_OnGroundTrigger>();
    AddAheadSensor(root, hull);
}

void TuneDrive(Car& car, const ChassisTuning& tuning) {
    car.node().Add<Car_Tyres>(car, tuning.Grip);
    car.SpeedAcseleration = tuning.Acceleration;
    car.StartAngelToStabilize = 12; // leaves it lying true on a banked road
    car.StabilizeMultiplier = 6;
    car.TurnOn_Force = kRightingPush / tuning.Mass;
}

// The rules lean a node of their own above the model's body, which leaves the body free to bob and squat.
void AddLean(Car& car, const CarRig& rig, float degrees) {
    Node& lean = rig.Root->AddChild("lean", rig.Body->LocalPosition());
    rig.Body->SetParent(lean);
    car.BodyTilt_ON = true;
    car.BodyTilt_Transform = lean;
    car.BodyTilt_MaxAngle = degrees;
    car.BodyTilt_Speed = 0.12f;
}

// Apart from the art, so that marks outlast a burst.
void AddTrails(Car& car, const CarRig& rig) {
    auto& trails = car.node().Add<Car_WheelTrails_v2>();
    for (const Ref<Node>& tyre : rig.Trails) {
        Node& trail =
            car.node().AddChild("trail", car.node().InverseTransformPoint(tyre->Position()) + Vec3::Up * 0.03f);
        trails.Trails.emplace_back(effects::TyreTrail(trail));
    }
    car.Trails_V2 = trails;
    car.Trail_Angle = 13;
    car.Trail_EndTime = 2;
    car.Trail_MinSpeed = 20;
}

void AddWounds(Car& car, const Bounds& hull, Color paint) {
    Node& root = car.node();
    const Vec3 top = Vec3::Up * hull.Max.y;
    car.BiteScrapsParticleSystem = effects::BiteSparks(root.AddChild("sparks", top));
    car.BiteScrapsParticleSystem2 = effects::BiteScraps(root.AddChild("chips", top), paint);
    car.FlameConnector = root.AddChild("flame_connector", top);
    car.PointDropResources = root.AddChild("drop_point", top);
}

void AddBurst(Car& car, const CarModel& model, const CarRig& rig) {
    Node& container = car.node().AddChild("scraps", kGroundBelowOrigin);
    container.SetActive(false);
    for (const models::ScrapPiece& piece : models::AddScraps(container, model)) {
        piece.Root->SetLayer(Layers::kScrap);
        piece.Root->Add<BoxCollider>(piece.Size * 0.8f).Bounce = 0.35f;
        auto& scrap = piece.Root->Add<Car_Scrap>();
        scrap.RB = piece.Root->Add<RigidBody>();
        scrap.RB->AngularDrag = 0.6f;
        scrap.Art = piece.Art;
        car.Scraps.emplace_back(scrap);
    }
    car.Scraps_Container = container;
    car.Scraps_ListOff = {rig.Root};
    car.Scraps_Force = kScrapThrow;
    car.Scraps_Radius = 10;
}

} // namespace

CarRig BuildChassis(Car& car, const CarModel& model, const ChassisTuning& tuning, models::Detail detail) {
    const CarRig rig = models::AddCar(car.node(), "art", model, detail);
    rig.Root->SetLocalPosition(kGroundBelowOrigin);

    Classify(car, model.Kind);
    AddBody(car, model.Hull, tuning);
    TuneDrive(car, tuning);
    AddLean(car, rig, tuning.Lean);
    AddTrails(car, rig);
    AddWounds(car, model.Hull, tuning.Paint);
    AddBurst(car, model, rig);
    car.Explosion_effect = tuning.Explosion;

    car.WheelsArt = AddWheelsArt(model, rig);
    car.WheelsArt->SpeedMultiplier *= kTypicalSpeed * Time::kDefaultPhysicsStep; // a car reports 1 at its top speed
    rig.Root->Add<CarBodyLanguage>(car, model, rig);
    return rig;
}

Car_WheelsArt_Controller& AddWheelsArt(const CarModel& model, const CarRig& rig) {
    auto& wheels = rig.Root->Add<Car_WheelsArt_Controller>();
    RefList<Node> parts = rig.Wheels;
    if (parts.back()->Name() == models::part::kRoller) // the garage turns the third wheel as the roller
        std::rotate(parts.begin() + 2, parts.end() - 1, parts.end());
    for (size_t i = 0; i < parts.size(); ++i)
        *wheels.WheelSlots().at(i) = parts[i];
    wheels.SpeedMultiplier = kRadToDeg / model.WheelRadius;
    wheels.speedRotateTurn = 300;
    AddTread(wheels, model, *rig.Root);
    return wheels;
}

float RoofHeight(const CarModel& model) {
    return model.Model.bounds().Max.y - kCarRideHeight;
}

} // namespace gm
