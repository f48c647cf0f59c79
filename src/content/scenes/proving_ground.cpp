/*
 * Builds a walled test yard of obstacles, ramps, parked dummies, waiting hunters and cruising
 * traffic, and registers it as a scene. BuildScene lays out the course first, then adds the cars,
 * and last the services, whose TestDrive is given the camera rig and the listener. Walls and ramps
 * share one pattern: Place sets the pose, layer and tag, a collider gives the solid shape, and
 * Show adds a model of the same size. The layers matter beyond that, since the nav mesh bake picks
 * its ground and obstacles by them.
 */
#include "content/scenes/proving_ground.h"

#include "content/kit/pool_builder.h"
#include "content/scenes/sun.h"
#include "content/sounds/sound_objects.h"
#include "content/templates/cars/car_chassis.h"
#include "content/templates/cars/car_mouth.h"
#include "content/templates/cars/enemy_cars.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/sound/sound_listener.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/debug/test_drive.h"
#include "gameplay/game/game.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm::proving_ground {
namespace {

using namespace palette;

// Who waits on the course: each wakes when the player comes within its radius.
struct Hunter {
    std::string_view Model;
    Vec3 Foot;
    float Yaw, WakeRadius;
    bool Armed = false;
};

// Each yaw turns the car roughly toward the middle, where the drive starts. From there every
// hunter is out of range: the nipper stands about 42 away and wakes at 22.
constexpr Hunter kHunters[] = {
    {"nipper", {-30, 0, 30}, 135, 22},  {"snapper", {-35, 0, 25}, 120, 22}, {"spitter", {-30, 0, -32}, 45, 22, true},
    {"pincher", {-36, 0, -26}, 60, 22}, {"rampager", {31, 0, 31}, 225, 26}, {"overlord", {32, 0, -31}, 315, 24},
};

// Civil cars cruise from the start, and turn at the walls.
struct Traffic {
    std::string_view Kind;
    Vec3 Foot;
    float Yaw;
};

constexpr Traffic kTraffic[] = {
    {"taxi", {0, 0, -12}, 90},
    {"hatchback", {-12, 0, 2}, 0},
    {"ice_cream_van", {20, 0, 22}, 200},
    {"tractor", {-26, 0, -8}, 300},
};

constexpr float kTile = 4;
// Keep it a whole number of tiles: 88 / 4 = 22. ForEachTile rounds the count, so a side of 89
// would still give 88 of ground, while the walls moved out to 44.5.
constexpr float kYardSide = 88;
constexpr float kStripeLength = 2;

// The grid is centred on the origin: 22 tiles have their middles from -42 to 42 on both axes. The
// flag alternates like a chessboard. Dividing by 2.f keeps an odd count centred too; integer
// division would shift it by half a tile.
void ForEachTile(float side, const Action<Vec3, bool>& visit) {
    const int tiles = RoundToInt(side / kTile);
    for (int x = 0; x < tiles; ++x) {
        for (int z = 0; z < tiles; ++z)
            visit(Vec3{x + 0.5f - tiles / 2.f, 0, z + 0.5f - tiles / 2.f} * kTile, (x + z) % 2 == 0);
    }
}

// The size is part of the model's name, so walls of different sizes get different names. A recipe
// that varies by anything else needs that in `kind` as well.
void Show(Node& node, std::string_view kind, Vec3 size, const models::Model::Recipe& recipe) {
    models::Model::Named(fmt::format("proving_ground/{}/{}x{}x{}", kind, size.x, size.y, size.z), recipe).BuildOn(node);
}

Node& Place(Node& parent, std::string name, Vec3 foot, float yaw, int layer, std::string_view tag) {
    Node& node = parent.AddChild(std::move(name), foot);
    node.SetLocalEuler({0, yaw, 0});
    node.SetLayer(layer);
    node.SetTag(tag);
    return node;
}

void DrawYard(models::Builder& m) {
    m.Plate(3 * kYardSide, 3 * kYardSide, kGrass).Turn(-90, 0, 0).At(0, -0.05f, 0).Decal();
    ForEachTile(kYardSide, [&](Vec3 middle, bool dark) {
        m.Plate(kTile, kTile, dark ? kRoad : Lighter(kRoad, 0.1f)).Turn(-90, 0, 0).At(middle).Decal();
    });
}

void DrawWall(models::Builder& m, Vec3 size) {
    // The stripes are resized to fill the wall exactly: a width of 7.2 gives 3.6, rounded to 4
    // stripes of 1.8. The minimum of one keeps a very narrow wall from dividing by zero.
    const int stripes = std::max(1, RoundToInt(size.x / kStripeLength));
    const float length = size.x / stripes;
    for (int i = 0; i < stripes; ++i)
        m.Box(size.WithX(length), i % 2 == 0 ? kKerb : kTooth)
            .At((i + 0.5f) * length - size.x / 2, size.y / 2, 0)
            .Ink(0.8f);
}

void DrawRamp(models::Builder& m, Vec3 size) {
    const models::Outline side{{0, 0}, {size.z, 0}, {size.z, size.y}};
    // The wood is 1 narrower than the ramp and a yellow edge fills each side: at a width of 6 the
    // wood ends at 2.5, and the edge, centred on 2.75, runs on to 3. So the width must exceed 1.
    m.Profile(side, size.x - 1, kWood, 0).Ink(0.8f);
    m.Mirror([&] { m.Profile(side, 0.5f, kYellow, 0).At(size.x / 2 - 0.25f, 0, 0).Ink(0.8f); });
}

void AddCourse(Node& course) {
    AddGround(course, kYardSide);
    Show(course.AddChild("yard"), "yard", {}, DrawYard);
    for (const float yaw : {0.f, 90.f, 180.f, 270.f})
        AddWall(course, Quat::Euler(0, yaw, 0) * Vec3::Forward * (kYardSide / 2), {kYardSide, 2, 1.5f}, yaw);
    AddWall(course, {-20, 0, 12}, {10, 2, 4}, 30);
    AddWall(course, {-16, 0, -20}, {4, 2, 4});
    AddWall(course, {4, 0, -26}, {12, 2, 1.5f});
    AddRamp(course, {16, 0, -4}, {6, 1.5f, 6});
    AddRamp(course, {30, 0, 12}, {6, 2.2f, 7}, 180);
    MarkStatic(course);
    // Baked last, once the walls and ramps it takes in are there. Ramps are on kGround, so they
    // count as ground to drive on and not as obstacles.
    course.Add<NavMesh>().Bake({.Ground = MaskOf(Layers::kGround), .Obstacles = MaskOf(Layers::kWall)});
}

Node& AddCameraRig(Node& parent) {
    Node& rig = parent.AddChild("camera_rig");
    // 19 up and 16 back make an angle of about 49.9 degrees, so the pitch of 50 keeps the rig's
    // own position in mid-view.
    Node& eye = rig.AddChild("camera", Vec3{0, 19, -16});
    eye.SetLocalEuler({50, 0, 0});
    eye.SetTag("MainCamera");
    eye.Add<Camera>().FieldOfView = 42;
    return rig;
}

void AddHunter(Node& parent, const Hunter& hunter) {
    parent.AddChild(std::string(hunter.Model), [&hunter](Node& root) {
        Car_Enemy& car = BuildEnemy(root, hunter.Model);
        car.ActiveRadiusToTarget = hunter.WakeRadius;
        if (car.TopGunPlatform)
            car.TopGunPlatform->node().SetActive(hunter.Armed);
        root.SetLocalPosition(hunter.Foot + Vec3::Up * kCarRideHeight);
        root.SetLocalEuler({0, hunter.Yaw, 0});
    });
}

void AddTraffic(Node& parent, const Traffic& car) {
    Templates::Load(fmt::format("Civils/{}", car.Kind))
        .Instantiate(car.Foot + Vec3::Up * kCarRideHeight, Quat::Euler(0, car.Yaw, 0), parent);
}

void BuildScene(Node& root) {
    root.AddChild("environment").Add<Environment>();
    AddCourse(root.AddChild("course"));
    AddDummy(root, "nipper", {0, 0, 24}, 120);
    AddDummy(root, "spitter", {-8, 0, 32}, 200);
    AddDummy(root, "pincher", {8, 0, 34}, 250);
    for (const Hunter& hunter : kHunters)
        AddHunter(root, hunter);
    for (const Traffic& car : kTraffic)
        AddTraffic(root, car);

    TestDrive& drive = AddServices(root);
    drive.node().SetLocalPosition(Vec3::Up * kCarRideHeight);
    drive.CameraRig = AddCameraRig(root);
    drive.Listener = sounds::AddLevelListener(root);
}

} // namespace

void RegisterScene() {
    Scenes::Register(Game::GetSceneName(Game::Scenes::Level_Test), BuildScene);
}

TestDrive& AddServices(Node& parent) {
    AddPool(parent);
    AddSun(parent, "Directional Light", {50, 35, 0});
    return AddTestDrive(parent);
}

TestDrive& AddTestDrive(Node& parent) {
    Node& services = parent.AddChild("test_drive");
    auto& level = services.Add<Level_Controller>();
    level.SetEnabled(false);
    // Both generators are set before TestDrive is constructed with the controller, so they are in
    // place from its first use.
    level.Enemy_Generator = services.Add<EnemyGenerator>();
    level.Civil_Generator = services.Add<CivilGenerator>();
    return services.Add<TestDrive>(level);
}

Node& AddGround(Node& parent, float side) {
    CollisionMesh mesh;
    // Collision only; the visible tiles come from DrawYard. Both walk the same grid, so a side of
    // 88 gives 22 x 22 = 484 quads.
    ForEachTile(side, [&](Vec3 middle, bool) {
        const Vec3 x = Vec3::Right * (kTile / 2), z = Vec3::Forward * (kTile / 2);
        mesh.AddQuad(middle - x - z, middle - x + z, middle + x + z, middle + x - z);
    });
    Node& ground = Place(parent, "ground", {}, 0, Layers::kGround, Tags::kGround);
    ground.Add<MeshCollider>(std::move(mesh));
    return ground;
}

Node& AddWall(Node& parent, Vec3 foot, Vec3 size, float yaw) {
    Node& wall = Place(parent, "wall", foot, yaw, Layers::kWall, Tags::kStaticObject);
    wall.Add<BoxCollider>(size, Vec3::Up * (size.y / 2));
    Show(wall, "wall", size, [size](models::Builder& m) { DrawWall(m, size); });
    return wall;
}

Node& AddRamp(Node& parent, Vec3 foot, Vec3 size, float yaw) {
    // With a size of {6, 1.5, 6}, `x` reaches 3 sideways, `end` lies 6 ahead on the ground and
    // `top` 1.5 above that: a slope of about 14 degrees.
    const Vec3 x = Vec3::Right * (size.x / 2), end = Vec3::Forward * size.z, top = end + Vec3::Up * size.y;
    CollisionMesh mesh;
    mesh.AddQuad(-x, top - x, top + x, x);
    mesh.AddQuad(end - x, top - x, top + x, end + x);
    for (const Vec3 side : {x, -x})
        mesh.AddTriangle(side, end + side, top + side);

    Node& ramp = Place(parent, "ramp", foot, yaw, Layers::kGround, Tags::kGround);
    ramp.Add<MeshCollider>(std::move(mesh));
    Show(ramp, "ramp", size, [size](models::Builder& m) { DrawRamp(m, size); });
    return ramp;
}

Car_Enemy& AddDummy(Node& parent, std::string_view model, Vec3 foot, float yaw) {
    const models::CarModel& design = models::CarNamed(model);
    const Node& dummy = parent.AddChild("dummy", [&design, model, foot, yaw](Node& root) {
        auto& car = root.Add<Car_Enemy>();
        // BuildChassis runs first, being an argument, and the mouth is fitted with what it
        // returns.
        AddMouth(car, design, BuildChassis(car, design, {.Explosion = Pool::Exp::explosion_alien_death_01}));
        AddEnemyBar(car, model);
        car.CanGo = false;
        car.HP_StartPoints = 60;
        car.EatDmgPerFrame = 0.2f;
        root.SetLocalPosition(foot + Vec3::Up * kCarRideHeight);
        root.SetLocalEuler({0, yaw, 0});
    });
    return *dummy.Get<Car_Enemy>();
}

} // namespace gm::proving_ground
