#include "content/scenes/garage/garage_scene.h"

#include <numeric>

#include "content/kit/model/model.h"
#include "content/kit/pool_builder.h"
#include "content/kit/ui/kit.h"
#include "content/models/items/items.h"
#include "content/panels/garage/garage_panels.h"
#include "content/panels/shop/shop_panels.h"
#include "content/scenes/garage/drawing_table.h"
#include "content/scenes/garage/garage_room.h"
#include "content/scenes/garage/garage_views.h"
#include "content/scenes/garage/test_room_scene.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/game/game.h"
#include "gameplay/game/layers.h"
#include "gameplay/garage/categr_enum.h"
#include "gameplay/garage/equipment/garage_equipment_display.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/garage_car_platform.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_minigames.h"
#include "gameplay/garage/garage_rotate_obj_with_touch.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_boxes.h"
#include "gameplay/garage/panels/garage_ui_library.h"
#include "gameplay/shop/gift_boxes/gift_box_timer_3d.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"
#include "gameplay/shop/reward_unboxing_controller.h"

namespace gm {
namespace {

using namespace ui;

constexpr float kFieldOfView = 35;
constexpr int kDronePlaces = 3; // as many as the car with most drone slots
constexpr float kChangeSeconds = 0.45f;

// Where each view puts the camera, looking at the car from the front-left.
constexpr Vec3 kGiftTimerAt{11, 2.75f, 0};       // over the gift stand
constexpr Vec3 kDrawingTableAt{-11.9f, 0, 4.2f}; // behind the library stand, its plan toward the library's view
constexpr float kDrawingTableYaw = -42;
constexpr GarageCameraViews::View kCarView{garage_anim::kIsUpgrade, {0, 4.4f, -11.8f}, {13, 0, 0}};
constexpr float kCarScale = 1.5f; // the car is shown larger than life, as in a showroom
constexpr float kFacingYaw = 215; // its jaws toward the camera's left
constexpr std::array<GarageCameraViews::View, 5> kViews{{
    {garage_anim::kIsDevices, {0.6f, 3.6f, -9.6f}, {14.5f, 0, 0}}, // the sign over the wall stays under the top pane
    {garage_anim::kIsBox, {3.5f, 3.4f, -5.5f}, {14, 62, 0}},
    {garage_anim::kIsLibrary, {-4.5f, 3.2f, -5}, {16, -40, 0}},
    {garage_anim::kIsMinigame, {0, 7, -9}, {30, 0, 0}},
    kCarView,
}};

Garage_Cameras& AddCameras(Node& root, Garage_Controller& garage) {
    Node& rig = root.AddChild("camera_rig");
    rig.AddChild("camera").Add<Camera>().FieldOfView = kFieldOfView;
    garage.CameraGarageGO = rig;
    garage.studioListenerGO = rig.AddChild("listener");
    auto& cameras = root.Add<Garage_Cameras>();
    cameras.CamerasAnimator = root.GetOrAdd<Animator>();
    auto& views = root.Add<GarageCameraViews>();
    views.Rig = rig;
    views.Poses = kViews;
    views.Rest = kCarView;
    views.Watch(*cameras.CamerasAnimator);
    return cameras;
}

// Shrinks the car or the bomb away while it changes, and pops the new one in: it changes while `parameter` is
// `changing`.
void AnimateChange(Animator& animator, Node& place, AnimId parameter = garage_anim::kIsChange, bool changing = true) {
    animator.AddState("rest");
    animator.AddState("change").Scale(place, {{0, 1.f}, {kChangeSeconds, 0.01f, Ease::In}}).KeepPose();
    animator.AddTransition("rest", "change").When(parameter, changing);
    animator.AddTransition("change", "rest").When(parameter, !changing);
}

// On a layer of its own, "is_ON" keeps the turntable out, and off it shrinks away: it stands out from the start.
void ShowAndHide(Animator& animator, Node& turntable) {
    animator.SetDefault(garage_anim::kIsOn, 1);
    StateMachine& layer = animator.AddLayer();
    layer.AddState("shown");
    layer.AddState("hidden").Scale(turntable, {{0, 1}, {0.3f, 0.01f, Ease::In}}).KeepPose();
    layer.AddState("showing").Scale(turntable, {{0, 0.01f}, {0.3f, 1, Ease::Overshoot}});
    layer.AddTransition("shown", "hidden").When(garage_anim::kIsOn, false);
    layer.AddTransition("showing", "hidden").When(garage_anim::kIsOn, false);
    layer.AddTransition("hidden", "showing").When(garage_anim::kIsOn);
    layer.AddTransition("showing", "shown").AtEnd();
}

// A burst of sparkles on the turntable when a tier is bought: blue for resources, gold for cards.
Ref<Animator> AddUpgradeBurst(Node& parent, std::string name, Color color) {
    Node& burst = parent.AddChild(name, Vec3{0, 1.6f, 0});
    const Element sign = WorldScreen(burst, {300, 300}, 6);
    Sunburst(sign, 300, color);
    auto& animator = burst.Add<Animator>();
    animator.AddState("rest").Hide(sign);
    animator.AddState("burst").Show(sign).Scale(sign, {{0, 0.2f}, {0.5f, 1.2f, Ease::Out}}).Lasting(0.7f);
    animator.AddTransition(kAnyState, "burst").OnTrigger(garage_anim::kIsOn);
    animator.AddTransition("burst", "rest").AtEnd();
    return animator;
}

Ref<Animator> AddLock(Node& parent) {
    Node& lock = parent.AddChild("lock", Vec3{0, 2.8f, 0});
    const Element sign = WorldScreen(lock, {120, 120}, 1.4f);
    auto& animator = lock.Add<Animator>();
    Icon(sign, "glyph/lock", 110).ShownBy(lock, garage_anim::kIsOn);
    return animator;
}

// "is_ON" pops the node in; off, it shrinks away.
Animator& PopInAndOut(Node& node) {
    auto& animator = node.Add<Animator>();
    animator.AddState("out").Scale(node, {{0, 0.01f}});
    animator.AddState("in").Scale(node, {{0, 0.01f}, {0.3f, 1, Ease::Out}}).KeepPose();
    animator.AddTransition(kAnyState, "in").When(garage_anim::kIsOn);
    animator.AddTransition("in", "out").When(garage_anim::kIsOn, false);
    return animator;
}

// The bomb beside the car: on a change it shrinks away, and the new one pops up in its place.
Garage_BombChenger& AddBombStand(Node& root) {
    Node& stand = root.AddChild("bomb_stand", Vec3{4.6f, 0, 2.4f});
    models::Add(stand, "pedestal", models::items::Bomb(1), models::Detail::Fine).SetActive(false);
    auto& chenger = stand.Add<Garage_BombChenger>();
    Node& holder = stand.AddChild("holder");
    chenger.ShowAnimator = PopInAndOut(holder);
    std::vector<int> ids(models::items::kBombs);
    std::iota(ids.begin(), ids.end(), 1);
    ids.push_back(models::items::kRocketBomb);
    for (const int id : ids) {
        Node& bomb = models::Add(holder, "bomb", models::items::Bomb(id), models::Detail::Fine);
        bomb.SetLocalPosition({0, 0.5f, 0});
        bomb.SetLocalScale(1.4f);
        chenger.Bombs.push_back({id, bomb});
    }
    return chenger;
}

Garage_Drones_Controller& AddDronePlaces(Node& turntable) {
    auto& drones = turntable.Add<Garage_Drones_Controller>();
    for (int slot = 0; slot < kDronePlaces; ++slot) {
        const float side = static_cast<float>(slot - 1);
        Node& place = turntable.AddChild("drone_place", Vec3{side * 2.4f, 3.2f + std::abs(side) * -0.4f, 1.2f});
        drones.garageDroneSlots.push_back(
            {.SlotId = slot, .Animator = PopInAndOut(place), .DronePlaceTransform = place});
    }
    return drones;
}

Garage_CarPlatform& AddTurntable(Node& root, Garage_Controller& garage) {
    Node& turntable = root.AddChild("turntable");
    Node& top = garage_room::AddTurntableBase(turntable);
    auto& body = top.Add<RigidBody>(0.05f); // light, so that a drag spins it
    body.SetUseGravity(false);
    body.SetConstraints(Freeze::Position | Freeze::RotationX | Freeze::RotationZ);
    body.AngularDrag = 2;
    top.Add<BoxCollider>(Vec3{5, 0.2f, 5}, Vec3{0, -0.1f, 0});
    top.SetLayer(Layers::kHollow);

    auto& platform = root.Add<Garage_CarPlatform>();
    top.SetLocalEuler({0, kFacingYaw, 0});
    Node& place = top.AddChild("car_place");
    place.SetLocalScale(kCarScale);
    platform.CarPlace = place;
    platform.ShowAnimator = turntable.GetOrAdd<Animator>();
    AnimateChange(*platform.ShowAnimator, place);
    ShowAndHide(*platform.ShowAnimator, turntable);
    platform.UpgradeCarAnimator = AddUpgradeBurst(top, "upgrade", Color::Hex(0x55CCFF));
    platform.CardsUpgradeCarAnimator = AddUpgradeBurst(top, "cards_upgrade", Color::Hex(0xFFC23A));
    platform.LockedCarAnimator = AddLock(top);

    auto& rotate = root.Add<GarageRotateObjWithTouch>();
    rotate.RotateRB = body;
    platform.GarageRotateObjWithTouchSystem = rotate;
    garage.Garage_Drones_Controller = AddDronePlaces(top);
    return platform;
}

// A place on the stand for each kind of model, in the holder's units.
struct LibraryHolder {
    const char* Name;
    Ref<Node> Garage_Library::* Field;
    Vec3 At;
    float Yaw;   // degrees, to show the model's best side
    float Scale; // a car is many times an item's size
};

// Gadgets, rams and drones name the middle of their underside, which goes on the stand's top; a drone hovers a little
// over it.
constexpr float kHolderLift = 0.6f; // of the holder over the stand's top, in units
constexpr float kHolderScale = 2.2f;
constexpr float kOnTop = -kHolderLift / kHolderScale; // in the holder's units
constexpr float kDroneHover = 0.2f;                   // in the holder's units
constexpr LibraryHolder kLibraryHolders[] = {
    {"gadget_1", &Garage_Library::gadget_1_PlaceHolder, {0, kOnTop, 0}, 0, 1},
    {"gadget_2", &Garage_Library::gadget_2_PlaceHolder, {0, kOnTop, 0}, 0, 1},
    {"turret", &Garage_Library::turretPlaceHolder, {0, 0, 0}, 0, 1},
    {"ram", &Garage_Library::ramPlaceHolder, {0, kOnTop, 0}, 0, 1},
    {"drone", &Garage_Library::dronePlaceHolder, {0, kOnTop + kDroneHover, 0}, 0, 1},
    {"bomb", &Garage_Library::bombPlaceHolder, {0, 0.25f, 0}, 0, 1},
    {"car", &Garage_Library::carsPlaceHolder, {0, -0.27f, 0}, 0, 0.36f},
};

void AddLibraryHolders(Node& holder, Garage_Library& library) {
    for (const LibraryHolder& info : kLibraryHolders) {
        Node& place = holder.AddChild(info.Name, info.At);
        place.SetLocalEuler({0, info.Yaw, 0});
        place.SetLocalScale(info.Scale);
        library.*info.Field = place;
    }
}

// The stand on the left: the chosen item sinks away and the next one rises, under its own light.
Ref<Garage_Library> AddLibraryStand(Node& root) {
    Node& stand = root.AddChild("library_stand", Vec3{-11, 0.94f, 1});
    Node& holder = stand.AddChild("holder", Vec3{0, kHolderLift, 0});
    holder.SetLocalScale(kHolderScale); // items are small beside a car
    auto& library = stand.Add<Garage_Library>();
    AddLibraryHolders(holder, library);
    auto& animator = stand.Add<Animator>();
    animator.AddState("online");
    animator.AddState("change")
        .Scale(holder, {{0, 1.f}, {0.25f, 0.01f, Ease::In}, {0.6f, 1.f, Ease::Out}})
        .At(0.2f, Bind(&library, &Garage_Library::TurnOff_SpotLight))
        .At(0.25f, Bind(&library, &Garage_Library::AnimAction_ChangeToNext))
        .At(0.4f, Bind(&library, &Garage_Library::TurnOn_SpotLight));
    animator.AddTransition(kAnyState, "change").OnTrigger(garage_anim::kTriggerChange);
    animator.AddTransition("change", "online").AtEnd();
    library.animator = animator;
    Light& spot = stand.AddChild("spot_light", Vec3{0, 5, -1}).Add<Light>();
    spot.Type = LightType::Spot;
    spot.Intensity = 0.9f;
    spot.Range = 9;
    spot.SpotAngle = 50;
    spot.node().SetLocalEuler({75, 0, 0});
    library.spotLightGO = spot.node();
    return library;
}

// The mini-games corner: a neon light that its category switches on over the floor its view looks down at.
Ref<Garage_MiniGame_Controller> AddMiniGameCorner(Node& root) {
    Node& corner = root.AddChild("minigames_corner");
    auto& controller = corner.Add<Garage_MiniGame_Controller>();
    Light& light = garage_room::AddDownLight(corner.AddChild("light"), {0, 6, 1.5f}, {Color::Hex(0xFF7DDA), 2, 12, 60});
    controller.Light_Obj = light.node();
    return controller;
}

// One dress of the pick-lock's countdown: it pops up while shown and throbs while a skip runs it down.
struct GiftTimerDress {
    Ref<Node> Root;
    Ref<Label> Text;
    Ref<Animator> Shown, Accelerating;
};

GiftTimerDress AddGiftTimerDress(Node& timer, std::string name, bool vip) {
    Node& dress = timer.AddChild(std::move(name));
    const Element sign = WorldScreen(dress, {300, 86}, 2.4f);
    const Element plate = Plate(sign, {290, 76});
    const Element row = Row(plate, 8).Fill({12, 6, 12, 6});
    if (vip)
        Tag(row, "VIP", Role::Special);
    else
        Icon(row, "glyph/timer", 44, text::White(40));
    GiftTimerDress made{dress, Value(row, "00:00:00", text::Gold(40)), nullptr, nullptr};
    auto& shown = dress.Add<Animator>();
    shown.AddState("off").Scale(plate, {{0, 1.f}, {0.3f, 0.01f, Ease::In}}).KeepPose();
    shown.AddState("on").Scale(plate, {{0, 0.01f}, {0.35f, 1.f, Ease::Overshoot}}).KeepPose();
    shown.AddTransition("off", "on").When(garage_anim::kIsOn);
    shown.AddTransition("on", "off").When(garage_anim::kIsOn, false);
    made.Shown = shown;
    auto& accelerating = row.node().Add<Animator>();
    accelerating.AddState("steady");
    accelerating.AddState("racing").Scale(row, {{0, 1.f}, {0.12f, 1.12f}, {0.24f, 1.f}}).Loop();
    accelerating.AddTransition("steady", "racing").When(garage_anim::kIsOn);
    accelerating.AddTransition("racing", "steady").When(garage_anim::kIsOn, false);
    made.Accelerating = accelerating;
    dress.SetActive(false);
    return made;
}

// The pick-lock's countdown, floating over the gift stand while a box is being opened.
void AddGiftTimer(Node& root, Garage_UI_Boxes& boxes) {
    if (!boxes.UnlockPanel)
        return;
    Node& timer = root.AddChild("gift_timer", kGiftTimerAt);
    auto& countdown = timer.Add<GiftBoxTimer3D>();
    const GiftTimerDress plain = AddGiftTimerDress(timer, "default", false);
    countdown.DefaultTimer = plain.Root;
    countdown.txtTimer = plain.Text;
    countdown.animator = plain.Shown;
    countdown.animatorAccelerating = plain.Accelerating;
    const GiftTimerDress vip = AddGiftTimerDress(timer, "vip", true);
    countdown.VIPTimer = vip.Root;
    countdown.txtTimerVIP = vip.Text;
    countdown.animatorVIP = vip.Shown;
    countdown.animatorAcceleratingVIP = vip.Accelerating;
    boxes.UnlockPanel->Timer3D = countdown;
}

void BuildGarage(Node& scene) {
    Node& root = scene.AddChild("garage");
    root.AddChild("music").Add<SoundEmitter>(sounds::kMusicGarage);
    garage_room::AddAir(root);
    garage_room::AddRoom(root);
    root.Add<CategrEnum>();
    auto& garage = root.Add<Garage_Controller>();
    garage.Cameras = AddCameras(root, garage);
    garage.CarPlatform = AddTurntable(root, garage);
    garage.BombChenger = AddBombStand(root);
    garage.MiniGame_Controller = AddMiniGameCorner(root);
    garage.GarageLibrary = AddLibraryStand(root);
    garage.garageDecore = garage_room::AddDrawingTable(root, kDrawingTableAt, kDrawingTableYaw);
    garage.UI = garage_panels::BuildInterface(root, garage);
    AddGiftTimer(root, *garage.UI->Boxes);
    shop_panels::AddGiftBoxStand(root, {11, 0.94f, 1});
    AddTestRoom(root, garage);
    const ShopHost host = AddShopHost(root);
    garage.UI->vIP_VisualManager = host.VisualManager;
    garage.GiftBoxUnboxingController = host.RewardPresenter;
    garage.GiftBoxUnboxingController->UI_Boxes = garage.UI->Boxes;
    garage.UI->giftBox_Presentation = root.GetInChildren<Map_UI_GiftBox_Presentation>(Include::Inactive);
    AddPool(scene);
}

} // namespace

void RegisterGarageScenes() {
    Scenes::Register(Game::GetSceneName(Game::Scenes::Garage), BuildGarage);
}

} // namespace gm
