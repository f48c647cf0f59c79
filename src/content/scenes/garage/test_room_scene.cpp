/*
 * Builds a walled yard for trying turrets, drones, bombs and rams on targets, either inside the
 * garage scene or as a scene of its own. BuildRoom makes the floor, the camera and the
 * TestRoomController, then hands that controller to helpers that add the targets, the car, the
 * stand and the interface and store references to them in its fields. The controller therefore has
 * to exist before the helpers run. Places are given relative to the room, so one layout serves
 * both at the origin and at kRoomAt.
 */
#include "content/scenes/garage/test_room_scene.h"
#include "content/scenes/garage/garage_room.h"
#include "content/scenes/garage/test_room_targets.h"
#include "engine/scene/scenes.h"
#include "gameplay/game/game.h"

#include "content/kit/model/builder.h"
#include "content/kit/model/model.h"
#include "content/kit/model/palette.h"
#include "content/kit/pool_builder.h"
#include "content/kit/ui/kit.h"
#include "content/models/cars/car_model.h"
#include "content/models/cars/car_rig.h"
#include "content/templates/weapons/turrets.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/game/layers.h"
#include "gameplay/game/widgets/rotator.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/test_room/test_room_controller.h"
#include "gameplay/garage/test_room/test_room_parts.h"
#include "gameplay/weapons/guns/gun_rotate_platform.h"

namespace gm::models {
namespace {

// Tiles lie at a pitch of 4, so index 0 is centred on -14 and index 7 on 14; at 3.9 wide they
// leave seams of 0.1. Their tops are at height 0, level with the ground collider in BuildRoom.
// Walls stand on three sides, and the side at z = -16, where the camera starts, stays open.
void Yard(Builder& m) {
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j)
            m.Box({3.9f, 0.1f, 3.9f}, (i + j) % 2 ? Color::Hex(0x7686C4) : Color::Hex(0x8898D2), 0.03f)
                .At(i * 4 - 14.f, -0.05f, j * 4 - 14.f);
    }
    m.Box({32, 3, 0.6f}, Color::Hex(0x3F5CA8)).At(0, 1.5f, 16);
    m.Mirror([&] { m.Box({0.6f, 3, 32}, Color::Hex(0x3F5CA8)).At(16, 1.5f, 0); });
    m.Box({32, 0.3f, 0.7f}, kYellow).At(0, 3.1f, 16);
}

// The yellow rim ends at 1.25 + 0.07 = 1.32, the height at which AddStand mounts the turret;
// change the two together.
void Pedestal(Builder& m) {
    m.Cylinder(0.9f, 1.2f, kIron).At(0, 0.6f, 0).Sides(24);
    m.Cylinder(1.0f, 0.14f, kYellow).At(0, 1.25f, 0).Sides(24);
}

} // namespace
} // namespace gm::models

namespace gm {
namespace {

using namespace ui;

constexpr Vec3 kRoomAt{0, 0, 90}; // far from the workshop, out of its cameras' sight
constexpr Vec3 kStand{0, 0, -4};
// At this rate a full circle takes 360 / 0.04 = 9000 steps.
constexpr float kAutoTurn = 0.04f; // degrees a physics step

// The template is placed by world position, so the group's own position is added to `foot`;
// without it the cars would land near the world's origin instead of in the room at kRoomAt. This
// adds no rotation of the group, which holds while the groups stay unturned.
Ref<Car_Enemy> AddTarget(Node& group, Vec3 foot) {
    Node& node = Templates::Load(PoolTemplatePath(Pool::Enemy::enemy_01_01))
                     .Instantiate(group.Position() + foot + Vec3::Up * 0.4f, Quat::Euler(0, 180, 0), group);
    const Ref<Car_Enemy> car = node.Get<Car_Enemy>();
    car->CanGo = false;
    return car;
}

// Each kind of test has its own group node, and the controller gets both the group and the targets
// in it. The stand is at z = -4, so the front row at z = 0.5 is 4.5 ahead of it, and its outer
// cars about 5.4 away.
void AddTargets(Node& room, TestRoomController& rules) {
    rules.ForTurretsAndDrones = room.AddChild("turret_targets");
    // Within the shortest reach of any gun from the stand (9), with room for a shot's knock-back: a row beyond it
    // left the short guns idle until the trial failed.
    for (const float x : {-3.f, 0.f, 3.f})
        rules.GameObjectsForTurrets.push_back(AddTarget(*rules.ForTurretsAndDrones, {x, 0, 0.5f})->node());
    // The board is null when the levels have no such kind; the turret test then has just the three
    // cars.
    if (const Ref<Node> board = AddSlidingTarget(*rules.ForTurretsAndDrones, {0, 0, 3.5f}))
        rules.GameObjectsForTurrets.push_back(board);
    rules.ForBombs = room.AddChild("bomb_targets");
    for (const float x : {-3.5f, 3.5f})
        rules.GameObjectsForBomb.push_back(AddTarget(*rules.ForBombs, {x, 0, 3})->node());
    // Takes the car added last, the one at x = 3.5, so this has to follow the loop that fills the
    // list.
    rules.targetForTestBombs = rules.GameObjectsForBomb.back()->Get<Car_Enemy>();
    AddTestDummy(*rules.ForBombs, {0, 0, 4.5f}, rules);
    rules.ForRams = room.AddChild("ram_targets");
    rules.targetForTestRams = AddTarget(*rules.ForRams, {0, 0, 9});
}

// The car starts at z = -2, and the gadget and ram start points repeat that place; move all three
// together.
void AddTestCar(Node& room, TestRoomController& rules) {
    Node& carNode = room.AddChild("test_car", Vec3{0, 0, -2});
    const models::CarRig rig = models::AddCar(carNode, "art", models::CarNamed("gator"), models::Detail::Fine);
    auto& car = carNode.Add<TestRoomCar>();
    // A car model without gadget places uses its own node as the connector, so front() is not
    // called on an empty list.
    car.GadgetConnector = rig.Gadgets.empty() ? Ref<Node>(carNode) : rig.Gadgets.front();
    car.ShieldConnector = carNode.AddChild("shield", Vec3::Up * 0.4f);
    car.Ram_Connector_L = rig.RamLeft;
    car.Ram_Connector_R = rig.RamRight;
    rules.testRoomCar = car;
    rules.pointCarForTestGadget = room.AddChild("car_for_gadget", Vec3{0, 0, -2});
    rules.pointCarForTestRam_Start = room.AddChild("ram_start", Vec3{0, 0, -2});
    // Ends 2.8 short of the ram target's centre at z = 9, which leaves room for the length of the
    // car and its ram.
    rules.pointCarForTestRam_End_NearTarget = room.AddChild("ram_end", Vec3{0, 0, 6.2f});
}

void AddStand(Node& room, TestRoomController& rules) {
    Node& stand = room.AddChild("turret_stand", kStand);
    models::Add(stand, "pedestal", models::Pedestal, models::Detail::Fine);
    rules.ParrentTurel = stand;
    rules.Gun_RotatePlatform = AddRoofTurret(stand.AddChild("mount", Vec3{0, 1.32f, 0}));
    rules.pointPlaceDrone = room.AddChild("drone_home", kStand + Vec3{0, 3, 0});
    // The copied drone has a node of its own, though it now shares the place of the first, 3 above
    // the foot of the stand.
    rules.pointPlaceDroneForClonedDrone = room.AddChild("drone_copy", kStand + Vec3{0, 3, 0});
    rules.ParrentBombs = room.AddChild("bomb_place", Vec3{0, 2.5f, 1});
}

// Builds the canvas and gives the controller the buttons and labels it works with. No button gets
// its action here. The panel's animator is stored before ShownBy ties the panel's fade to the
// kIsOn flag on that same node.
void AddInterface(Node& room, TestRoomController& rules) {
    Node& canvas = room.AddChild("test_interface");
    const Element screen = Screen(canvas);
    const Element panel = Group(screen, "panel").Fill();
    rules.AnimatorUI = panel.node().GetOrAdd<Animator>();
    panel.ShownBy(panel.node(), garage_anim::kIsOn, Entrance::Fade); // as the room opens
    // Says where it leads, so that it does not read as a second copy of the bar's arrow above it.
    rules.BtnExit = TextButton(panel, "GARAGE", Role::Navigate, {200, 64}, "menu/wrench")
                        .At(anchor::kTopLeft, kMargin, -84)
                        .Named("test_exit");

    auto& watch = panel.Add<TestRoom_UI>();
    const Element timer = Plate(panel, {260, 70}).At(anchor::kTop, 0, -84).Named("stopwatch");
    watch.pnlTimerGO = timer;
    watch.txtTimer = Value(timer, "00:00:000", text::Gold(38));
    // Has the same anchor and offset as the stopwatch, so the two would overlap if both were
    // shown.
    const Element fail = Plate(panel, {340, 70}).At(anchor::kTop, 0, -84).Named("fail");
    watch.pnlFailGO = fail;
    Text(fail, "TEST FAILED", text::Colored(34, Color::Hex(0xFF7D66))).Width(320);
    rules.testRoomUI = watch;

    const Element buttons = Row(panel, 10).At(anchor::kBottomRight, -kMargin, kMargin).Named("test_buttons");
    const ButtonElement scale = TextButton(buttons, "", Role::Selected, {110, 84}).Named("time_scale");
    rules.BtnTimeScale = scale;
    // The button is made with an empty caption, and this reference is how its text can be set
    // later.
    rules.TextTimeScale = scale.Caption;
    rules.BtnRefresh = TextButton(buttons, "REFRESH", Role::Navigate, {200, 84});
    rules.BtnStopVisual = TextButton(buttons, "STOP", Role::Close, {170, 84});
    const Element view = Row(panel, 10).At(anchor::kBottomLeft, kMargin, kMargin).Named("view_buttons");
    rules.BtnPlayAutoRotate = IconButton(view, "glyph/autorenew", Role::Navigate, {84, 84}).Named("auto_rotate_on");
    rules.BtnStopAutoRotate = IconButton(view, "glyph/pause", Role::Idle, {84, 84}).Named("auto_rotate_off");
    // The row lays out this group of fixed size, while btnStartTest refers to the button inside
    // it.
    const Element start = Group(buttons, "start").Size(200, 84);
    rules.btnStartTest = TextButton(start, "START", Role::Go, {200, 84}, "glyph/play");
}

// The room with its rules; its camera is the returned node's first camera.
Node& BuildRoom(Node& parent, Vec3 at) {
    Node& room = parent.AddChild("test_room", at);
    models::Add(room, "yard", models::Yard, models::Detail::Fine);
    Node& ground = room.AddChild("ground");
    // A slab 1 thick and centred at -0.5, so its top is at height 0, where the targets and the car
    // are placed.
    ground.Add<BoxCollider>(Vec3{32, 1, 32}, Vec3{0, -0.5f, 0});
    ground.SetLayer(Layers::kGround);
    ground.SetTag(Tags::kGround);
    // The view turns slowly about the room's middle until the player stops it.
    Node& pivot = room.AddChild("view", Vec3{0, 0, 2});
    // The camera hangs 9 up and 18 back from the pivot. Tilted 26 degrees down, it meets the floor
    // about 9 / tan 26 = 18.5 ahead, close to the pivot, so the middle of the room stays in the
    // picture as the pivot turns.
    Node& camera = pivot.AddChild("test_camera", Vec3{0, 9, -18});
    camera.SetLocalEuler({26, 0, 0});
    camera.Add<Camera>().FieldOfView = 40;
    auto& rules = room.Add<TestRoomController>();
    auto& turning = pivot.Add<Rotator>();
    turning.RotateY = true;
    // Equal limits leave no spread, so the speed is the same each time.
    turning.SpeedMin = turning.SpeedMax = kAutoTurn;
    turning.StartOffsetMin = turning.StartOffsetMax = 0;
    // Added switched off; the controller holds it as RotatorAuto.
    turning.SetEnabled(false);
    rules.RotatorAuto = turning;
    AddTargets(room, rules);
    AddTestCar(room, rules);
    AddStand(room, rules);
    AddInterface(room, rules);
    return room;
}

// The room alone, for trying equipment without the workshop around it; its way out leads to the garage.
void BuildTestRoomScene(Node& scene) {
    Node& root = scene.AddChild("test_room_scene");
    garage_room::AddAir(root);
    BuildRoom(root, {});
    // Only the standalone scene adds air and a pool here; AddTestRoom adds neither to the garage.
    AddPool(scene);
}

} // namespace

void AddTestRoom(Node& garageRoot, Garage_Controller& garage) {
    Node& room = BuildRoom(garageRoot, kRoomAt);
    garage.TestRoomMainFolderGO = room;
    garage.testRoomController = room.Get<TestRoomController>();
    // Found by the names that BuildRoom gives these nodes. The calls are chained, so renaming
    // either node there means changing it here too.
    garage.TestRoomCamera = room.FindChild("view")->FindChild("test_camera");
}

void RegisterTestRoomScene() {
    Scenes::Register(Game::GetSceneName(Game::Scenes::TestRoom), BuildTestRoomScene);
}

} // namespace gm
