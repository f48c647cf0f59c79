/*
 * Builds and registers two scenes: the pad where the rocket is put together from its parts, and a
 * short film of a rocket blowing up. The builders tie looks, moves and camera views to animator
 * booleans and store the animators in the gameplay components' fields; nothing here sets those
 * booleans. BuildLaunchPad makes the platform before the camera, because AddCamera writes its
 * animator into it, and joins the panels to the controller last. In the film the clips call back
 * into the video component when they are done.
 */
#include "content/scenes/garage/launch_pad_scene.h"

#include "content/effects/effects.h"
#include "content/kit/model/model.h"
#include "content/kit/model/palette.h"
#include "content/kit/ui/kit.h"
#include "content/models/items/items.h"
#include "content/panels/map/map_panels.h"
#include "content/panels/shop/shop_panels.h"
#include "content/scenes/garage/garage_views.h"
#include "content/scenes/garage/launch_site.h"
#include "content/scenes/start/showroom.h"
#include "content/scenes/sun.h"
#include "content/sounds/sound_paths.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/scenes.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/garage_anim.h"
#include "gameplay/garage/launch_pad/launch_pad.h"
#include "gameplay/garage/launch_pad/launch_pad_video.h"
#include "gameplay/shop/reward_unboxing_controller.h"

namespace gm {
namespace {

using namespace ui;

// The table below has five places. With more parts than that, the extra ones would all land at the
// pad's origin, as the array fills up with zeros; with fewer it would not compile.
constexpr int kParts = models::items::kRocketParts;
// Where each part sits on the rocket, from the engine at the foot to the nose.
constexpr Vec3 kPartPlaces[kParts] = {{0, 0.1f, 0}, {0, 0.3f, 0}, {0, 1.0f, 0}, {0, 1.8f, 0}, {0, 2.5f, 0}};
// Shared by the parts on the rocket and the copies on the arm, so a part keeps its size when it
// passes from one to the other.
constexpr float kPartScale = 0.5f;
constexpr Vec3 kArmOut{2.4f, 2.4f, 0}; // beside the rocket, clear of the parts panel
constexpr float kInstallSeconds = 0.8f;
constexpr Color kUnfound{0.12f, 0.14f, 0.2f, 1}; // a part not yet found is its dark shape on the schematic

constexpr float kApronBelowPad = 0.4f; // the pad stands on the apron, its top at the origin
constexpr Vec3 kSun{50, 35, 0};

// A bright day over the launch site, with the sun behind the camera's left shoulder.
void AddAir(Node& root) {
    Environment& air = root.AddChild("air").Add<Environment>();
    air.Sky = Sky::Day();
    // The farthest camera view stands about 19 units from the pad, so shadows reach well past the
    // rocket, and the fog, which also starts at 40, stays behind it.
    air.ShadowDistance = 40;
    air.OutlineWidth = 3;
    air.Fog = {.Start = 40, .End = 120, .Density = 0.6f};
    AddSun(root, "sun", kSun);
    launch_site::AddLaunchSite(root).SetLocalPosition(Vec3::Down * kApronBelowPad);
}

// Hidden until installed; installing drops it into place, and "passive" is the part at rest. The animator sits on
// the holder, which stays on while the part is away; a part shrunk to nothing would still leave its outline behind.
Ref<Animator> AnimatePart(Node& holder, Node& part) {
    auto& animator = holder.Add<Animator>();
    animator.AddState("missing").Hide(part);
    // The drop is in the holder's units: at a scale of 0.5 the part falls 1.25 units. Both tracks
    // end together on the part's own place and full size, so "passive" can take over without a
    // jump and needs no pose of its own.
    animator.AddState("install")
        .Move(part, {{0, Vec3{0, 2.5f, 0}}, {kInstallSeconds, Vec3{}, Ease::Out}})
        .Scale(part, {{0, 0.6f}, {kInstallSeconds, 1.f}});
    animator.AddState("passive");
    animator.AddTransition("missing", "install").When(garage_anim::kIsOn);
    animator.AddTransition("install", "passive").AtEnd();
    // Taken from any state, so clearing the boolean in the middle of the drop hides the part
    // without waiting for the clip to end.
    animator.AddTransition(kAnyState, "missing").When(garage_anim::kIsOn, false);
    return animator;
}

// The crane that swings a found part in from the right: a tray on the end of a long beam that runs off screen.
void DeliveryArm(models::Builder& m) {
    constexpr float kUnder = -0.42f; // below the middle of the part it carries
    m.Cylinder(0.95f, 0.14f, palette::kYellow).At(0, kUnder, 0);
    m.Cylinder(0.75f, 0.16f, palette::kIron).At(0, kUnder - 0.02f, 0);
    // The beam is 9 long around x 5.2, so it runs from 0.7, under the tray, to 9.7; the arm's own
    // position comes on top of that.
    m.Box({9, 0.32f, 0.42f}, palette::kIron).At(5.2f, kUnder - 0.04f, 0);
    m.Box({0.5f, 0.5f, 0.6f}, palette::kYellow).At(1.1f, kUnder - 0.04f, 0);
}

// Each part stands on the pad with an animator of its own, and the delivery arm carries a second
// copy of each. Both lists pair the node or animator with the part's id, which is how the two are
// matched.
LaunchPad_Platform& AddPlatform(Node& root) {
    Node& pad = root.AddChild("pad");
    showroom::AddPodium(pad, {}, Color::Hex(0xFFC81F));
    auto& platform = root.Add<LaunchPad_Platform>();
    for (int id = 1; id <= kParts; ++id) {
        // Ids count from 1 and places from 0: part 1 takes place 0, at height 0.1, and part 5
        // takes place 4, at 2.5.
        Node& holder = pad.AddChild("part_place", kPartPlaces[id - 1]);
        holder.SetLocalScale(kPartScale);
        Node& part = models::Add(holder, "part", models::items::RocketPart(id), models::Detail::Fine);
        platform.RocketParts.push_back({id, AnimatePart(holder, part)});
    }
    // The arm waits 4 units to the right of its working place, and "out" moves it back by the same
    // 4: from x 6.4 to 2.4. Change the two numbers together, or the tray stops off its mark.
    Node& arm = root.AddChild("delivery_arm", kArmOut + Vec3{4, 0, 0});
    models::Add(arm, "crane", DeliveryArm);
    auto& delivery = arm.Add<LaunchPad_Platform_DeliverySystem>();
    delivery.DeliveryAnimator = arm.GetOrAdd<Animator>();
    delivery.DeliveryAnimator->AddState("back");
    delivery.DeliveryAnimator->AddState("out").Move(arm, {{0, Vec3{}}, {0.6f, Vec3{-4, 0, 0}, Ease::Out}}).KeepPose();
    delivery.DeliveryAnimator->AddTransition("back", "out").When(garage_anim::kIsOn);
    delivery.DeliveryAnimator->AddTransition("out", "back").When(garage_anim::kIsOn, false);
    // All the copies sit on the same spot of the tray, so they start switched off and just the
    // delivered one should be on.
    for (int id = 1; id <= kParts; ++id) {
        Node& part = models::Add(arm, "arm_part", models::items::RocketPart(id), models::Detail::Fine);
        part.SetLocalScale(kPartScale);
        delivery.RocketParts.push_back({id, part});
        part.SetActive(false);
    }
    platform.DeliverySystem = delivery;
    return platform;
}

void AddCamera(Node& root, LaunchPad_Platform& platform) {
    Node& rig = root.AddChild("camera_rig");
    rig.AddChild("camera").Add<Camera>().FieldOfView = 35;
    auto& views = root.Add<GarageCameraViews>();
    // One animator on the root serves both sides: the platform holds it to choose a view, and the
    // camera views read their flags from it.
    platform.CameraAnimator = root.GetOrAdd<Animator>();
    views.Rig = rig;
    // The array has five slots and this scene has two views, so the close one fills the rest. The
    // first match wins, so the repeats change nothing, while a slot left out would be a view
    // without a flag. Launch stands first and wins if both booleans are on.
    views.Poses = {{{garage_anim::kIsLaunch, {0, 2, -19}, {-6, 0, 0}},
                    {garage_anim::kIsReconstruction, {2.6f, 3.4f, -13}, {9, 0, 0}},
                    {garage_anim::kIsReconstruction, {2.6f, 3.4f, -13}, {9, 0, 0}},
                    {garage_anim::kIsReconstruction, {2.6f, 3.4f, -13}, {9, 0, 0}},
                    {garage_anim::kIsReconstruction, {2.6f, 3.4f, -13}, {9, 0, 0}}}};
    // With neither boolean on, the camera shows the reconstruction view too, so launch is the one
    // flag that moves it.
    views.Rest = views.Poses[1];
    // Watch goes through the poses to register their flags, so it has to follow the assignment
    // above.
    views.Watch(*platform.CameraAnimator);
}

void BuildSection(Node& row, LaunchPad_UI_Display_SpaceShip& ship, int id) {
    const Element holder = Group(row, "section").Size(96, 110);
    LaunchPad_UI_Display_SpaceShip::Section section;
    section.ID = id;
    const ButtonElement button = BareButton(holder, {96, 110}).Named("part_" + std::to_string(id));
    section.ButtonSection = button;
    // The two animators use the same boolean names but are set separately: the holder's picks the
    // plate, the lock and the tick, the face's drives the part's picture. Setting one leaves the
    // other's pictures as they were.
    section.ButtonAnimator = holder.node().GetOrAdd<Animator>();
    section.PartAnimator = button.Face.node().GetOrAdd<Animator>();
    Box(button.Face, box::Button(Role::Idle, 16)).Fill();
    // The plates lie on top of each other over the idle one, which stays on. When several booleans
    // hold, the last plate covers the others: an installed part that is also chosen looks
    // selected.
    Box(button.Face, box::Button(Role::Navigate, 16)).Fill().ShownBy(holder, garage_anim::kIsReady, Entrance::Cut);
    Box(button.Face, box::Button(Role::Go, 16)).Fill().ShownBy(holder, garage_anim::kIsOk, Entrance::Cut);
    Box(button.Face, box::Button(Role::Selected, 16)).Fill().ShownBy(holder, garage_anim::kIsActive, Entrance::Cut);
    // The part itself reads the part's own animator: a dark shape until it is found or installed, and a swell as
    // it is chosen.
    const std::string part = "rocket_part/" + std::to_string(id);
    Icon(button.Face, part, 76).At(0, 4).PunchedBy(button.Face, garage_anim::kIsActive);
    // Lies exactly over the coloured icon, with the same size and offset, so either boolean
    // uncovers the colours by hiding it. Move or resize the two together.
    Icon(button.Face, part, 76)
        .At(0, 4)
        .Tinted(kUnfound)
        .HiddenBy(button.Face, garage_anim::kIsReady)
        .HiddenBy(button.Face, garage_anim::kIsOk);
    Icon(button.Face, "glyph/lock", 26).At(anchor::kTopRight, -6, -6).HiddenBy(holder, garage_anim::kIsReady);
    Icon(button.Face, "glyph/check-circle", 26, text::Colored(24, color::kLime))
        .At(anchor::kTopLeft, 6, -6)
        .ShownBy(holder, garage_anim::kIsOk);
    // Added last because push_back copies the section as it stands; a field set after this would
    // not reach the ship.
    ship.Sections.push_back(section);
}

LaunchPad_UI_Display& BuildDisplay(Node& screen) {
    const Element display = Group(screen, "display").Fill();
    auto& view = display.Add<LaunchPad_UI_Display>();
    view.ShowAnimator = display.node().GetOrAdd<Animator>();
    const Element plate =
        Plate(display, {560, 250}).At(anchor::kBottomRight, -kMargin, kMargin + 100).Named("schematic");
    plate.ShownBy(display, garage_anim::kIsOn, Entrance::FromRight);
    const Element body = Column(plate, 10).Fill({14, 14, 14, 14});
    Text(body, "ROCKET PARTS", text::Gold(30)).Width(520);
    // Five sections of 96 with four gaps of 8 take 512, within the 532 that the plate's side
    // margins of 14 leave.
    const Element row = Row(body, 8);
    view.SpaceShip = row.Add<LaunchPad_UI_Display_SpaceShip>();
    for (int id = 1; id <= kParts; ++id)
        BuildSection(row, *view.SpaceShip, id);

    // The three labels share one spot and the two buttons another, and the booleans choose among
    // them. Chosen alone gives STILL MISSING with FIND; chosen and ready gives FOUND with INSTALL;
    // with installed on as well, INSTALLED stands there without a button.
    const Element info = Group(body, "info").Size(520, 70);
    auto& rules = info.Add<LaunchPad_UI_Display_Info>();
    rules.StateAnimator = info.node().GetOrAdd<Animator>();
    Text(info, "FOUND", text::Colored(24, color::kIce))
        .Width(250)
        .At(anchor::kLeft, 10, 0)
        .ShownBy(info, garage_anim::kIsReady)
        .HiddenBy(info, garage_anim::kIsInstalled);
    Text(info, "INSTALLED", text::Colored(24, color::kLime))
        .Width(250)
        .At(anchor::kLeft, 10, 0)
        .ShownBy(info, garage_anim::kIsInstalled);
    // Goes by ready and not by installed, so ready has to stay on for an installed part, or this
    // label would lie over INSTALLED.
    Text(info, "STILL MISSING", text::White(24))
        .Width(250)
        .At(anchor::kLeft, 10, 0)
        .ShownBy(info, garage_anim::kIsChosen)
        .HiddenBy(info, garage_anim::kIsReady);
    rules.InstallBut = TextButton(info, "INSTALL", Role::Go, {210, 70})
                           .At(anchor::kRight)
                           .ShownBy(info, garage_anim::kIsChosen)
                           .ShownBy(info, garage_anim::kIsReady)
                           .HiddenBy(info, garage_anim::kIsInstalled);
    rules.FindBut = TextButton(info, "FIND", Role::Navigate, {210, 70}, "menu/planet")
                        .At(anchor::kRight)
                        .ShownBy(info, garage_anim::kIsChosen)
                        .HiddenBy(info, garage_anim::kIsReady);
    view.Info = rules;
    return view;
}

LaunchPad_UI_LaunchControlls& BuildControls(Node& screen) {
    const Element controls = Group(screen, "launch_controls").Fill();
    auto& view = controls.Add<LaunchPad_UI_LaunchControlls>();
    view.ShowAnimator = controls.node().GetOrAdd<Animator>();
    // Uses the same corner and offsets as the schematic, so the two would overlap if both
    // animators were on at once.
    const Element plate = Plate(controls, {420, 140}).At(anchor::kBottomRight, -kMargin, kMargin + 100).Named("launch");
    plate.ShownBy(controls, garage_anim::kIsOn, Entrance::FromRight);
    Text(plate, "REBUILD THE ROCKET TO LAUNCH", text::White(22)).Width(390).At(0, 30);
    TextButton(plate, "LAUNCH", Role::Disabled, {240, 70}).At(0, -28);
    return view;
}

LaunchPad_UI_Categories& BuildBar(Node& screen) {
    const Element row = Row(screen).At(anchor::kBottomLeft, kMargin, kMargin).Named("views");
    auto& ui = row.Add<LaunchPad_UI_Categories>();
    ui.ShowAnimator = row.node().GetOrAdd<Animator>();
    row.ShownBy(row.node(), garage_anim::kIsOn, Entrance::FromBottom);
    const ButtonElement ship = Tab(row, "SPACE SHIP", "rocket_part/3", {150, 92});
    ui.SpaceShip_But = ship;
    // Read with Get, not GetOrAdd: it relies on Tab having put an animator on its button.
    ui.SpaceShip_Animator = ship.Get<Animator>();
    const ButtonElement room = Tab(row, "CONTROL ROOM", "menu/planet", {150, 92});
    ui.ControllRoom_But = room;
    ui.ControllRoom_Animator = room.Get<Animator>();
    return ui;
}

void BuildLaunchPad(Node& scene) {
    Node& root = scene.AddChild("launch_pad");
    AddAir(root);
    auto& pad = root.Add<LaunchPad_Controller>();
    pad.Platform = AddPlatform(root);
    AddCamera(root, *pad.Platform);
    Node& canvas = root.AddChild("interface");
    const Element screen = Screen(canvas);
    auto& ui = canvas.Add<LaunchPad_UI_Controller>();
    ui.Display = BuildDisplay(screen);
    ui.LaunchControlls = BuildControls(screen);
    ui.Categories = BuildBar(screen);
    pad.UI = ui;
    // The top pane has a screen and a drawing order of its own, and it is not in the list of
    // panels to switch off below.
    map_panels::BuildTopPane(Screen(root.AddChild("top"), order::kTopPane));
    const ShopHost host = AddShopHost(root);
    ui.PremiumShop = host.PremiumShop;
    ui.vIP_VisualManager = host.VisualManager;
    // A reward is shown over the pad with none of its panels, which it sets up again afterwards.
    for (const Ref<Node> panel :
         {Ref<Node>(&ui.Display->node()), Ref<Node>(&ui.LaunchControlls->node()), Ref<Node>(&ui.Categories->node())})
        host.RewardPresenter->ObjectsOff.push_back({panel});
}

// The pad as the map's film shows it, on the launch site: the rocket sways on its pad, bursts and topples; the scrap
// clip finds its parts strewn round the scorched pad, still burning. Each clip ends with its event.
void FilmedPad(models::Builder& m) {
    m.Cylinder(2.4f, 0.3f, palette::kIron).At(0, 0.05f, 0).Ink(0.8f);
    // Narrower than the iron disc and ending slightly higher, so the iron shows as a rim and the
    // two tops do not share a plane.
    m.Cylinder(1.9f, 0.32f, palette::kYellow).At(0, 0.07f, 0).Ink(0.6f);
}

Node& AddScrap(Node& root) {
    struct Piece {
        Vec3 At;
        float Yaw, Roll;
    };
    static constexpr Piece kPieces[] = {{{-2.2f, 0.2f, 0.6f}, 30, 80},
                                        {{1.8f, 0.2f, -0.4f}, -40, 95},
                                        {{0.6f, 0.2f, 1.9f}, 70, 20},
                                        {{-0.9f, 0.2f, -1.7f}, 10, 100},
                                        {{2.6f, 0.2f, 1.5f}, -80, 60}};
    Node& scrap = root.AddChild("scrap");
    // The count has to match the pieces above. Ids start at 1, so part 1 takes the first piece.
    for (int id = 1; id <= 5; ++id) {
        const Piece& piece = kPieces[id - 1];
        Node& part = models::Add(scrap, "part_" + std::to_string(id), models::items::RocketPart(id));
        part.SetLocalPosition(piece.At);
        part.SetLocalEuler({0, piece.Yaw, piece.Roll});
        // The same factor as the standing rocket's in BuildCinematic; change both, or the wreck no
        // longer fits the rocket it came from.
        part.SetLocalScale(0.42f);
    }
    Node& fire = scrap.AddChild("fire", Vec3{0.3f, 0.3f, 0.2f});
    effects::SmallFire(fire);
    fire.Add<SoundEmitter>(std::string(sounds::kBurning));
    // The fire and its sound hang under this node, so they stay off with it until the "scrap" clip
    // shows it.
    scrap.SetActive(false);
    return scrap;
}

void BuildCinematic(Node& scene) {
    // The whole film hangs on this root, 200 units along z from the scene's origin; the positions
    // below are relative to it.
    Node& root = scene.AddChild("launch_pad_cinematic", Vec3{0, 0, 200});
    launch_site::AddLaunchSite(root);
    models::Add(root, "pad", FilmedPad);
    Node& rocket = models::Add(root, "rocket", models::items::Rocket, models::Detail::Fine);
    rocket.SetLocalScale(0.42f);
    Node& scrap = AddScrap(root);
    Node& blast = root.AddChild("blast", Vec3{0, 1.5f, 0});
    effects::BigBlast(blast);
    blast.Add<SoundEmitter>(std::string(sounds::kExplosionDynamite));
    blast.SetActive(false);
    auto& video = root.Add<LaunchPad_Controller_forVideo>();
    video.camera = root.AddChild("camera", Vec3{0, 3.2f, -13});
    video.camera->SetLocalEuler({7, 0, 0});
    video.camera->Add<Camera>().FieldOfView = 35;
    // No clip here switches the camera on, so whoever plays the film has to do it through this
    // field.
    video.camera->SetActive(false);
    video.placeForPlayerCar = root.AddChild("car_place", Vec3{-4.6f, 0, 0.8f});
    video.placeForPlayerCar->SetLocalEuler({0, 75, 0}); // looking at the rocket
    auto& animator = root.Add<Animator>();
    animator.AddState("rest");
    // The rocket sways by 4 to 6 degrees, then tips over. The blast comes on at 1.4 s, while the
    // roll goes from 6 to 30 degrees, and the rocket lies flat at 2.5 s. The event at 3.2 s leaves
    // 0.7 s to look at it, and the pose holds until the next clip.
    animator.AddState("rocket")
        .Turn(rocket, {{0, Vec3{}},
                       {0.4f, Vec3{0, 0, 4}},
                       {0.8f, Vec3{0, 0, -4}},
                       {1.2f, Vec3{0, 0, 6}},
                       {1.6f, Vec3{0, 0, 30}},
                       {2.5f, Vec3{0, 0, 90}, Ease::In}})
        .Switch(blast, {{0, false}, {1.4f, true}})
        .At(3.2f, Bind(&video, &LaunchPad_Controller_forVideo::AnimEvent_EndCinema_RocketDestroy))
        .KeepPose();
    animator.AddState("scrap")
        .Scale(rocket, {{0, 0.01f}})
        .Show(scrap)
        .At(2, Bind(&video, &LaunchPad_Controller_forVideo::AnimEvent_EndCinema_RocketDestroy_Scrap))
        .KeepPose();
    animator.AddTransition("rest", "rocket").When(garage_anim::kIsRocket);
    // The wreck can be reached only from the "rocket" clip, so its boolean does nothing on its
    // own. This transition does not wait for the clip's end: turned on before 3.2 s, it would cut
    // the clip off ahead of its event. No transition leads back to "rest".
    animator.AddTransition("rocket", "scrap").When(garage_anim::kIsScrap);
    video.animator = animator;
}

} // namespace

void RegisterLaunchPadScenes() {
    Scenes::Register(Game::GetSceneName(Game::Scenes::launchPad_v1), BuildLaunchPad);
    // This name is spelled out here, not taken from Game's scene names, so whoever loads the film
    // has to use exactly the same spelling.
    Scenes::Register("launchPad_cinematic", BuildCinematic);
}

} // namespace gm
