#include "content/scenes/map/map_scene.h"

#include "content/kit/model/bake.h"
#include "content/kit/model/model.h"
#include "content/kit/ui/kit.h"
#include "content/models/planet/planet.h"
#include "content/panels/map/map_panels.h"
#include "content/scenes/map/credits_world.h"
#include "content/scenes/map/friends_film.h"
#include "content/scenes/map/planet_framing.h"
#include "content/scenes/map/planet_objects.h"
#include "content/scenes/sun.h"
#include "content/sounds/sound_paths.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_effect.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/sound/sound_emitter.h"
#include "gameplay/game/game.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_markers_controller.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/map/settings/abstract_setting.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/tutorial/tutorial_map_cinematic.h"

namespace gm {
namespace {

constexpr float kFieldOfView = 30;
constexpr float kCloudRing = 20.5f; // from the planet's middle, across the view
// A dusky sky for the films that play away from the planet.
constexpr Sky kCinemaSky{Sky::Kind::Day, Color::Hex(0x2B2F7A), Color::Hex(0xF2A46B), Color::Hex(0xFFD9C2, 0.35f)};

void AddAir(Node& root) {
    auto& air = root.AddChild("environment").Add<Environment>();
    air.Sky = Sky::Space();
    air.Fog.Density = 0;
    air.Ambient = Color{0.44f, 0.48f, 0.72f, 1}; // a deeper shade, so that the planet rounds off away from the sun
    air.ShadowDistance = 170;                    // the camera stands 100 to 130 from the planet's middle
    air.OutlineWidth = 1.8f;
    air.OutlineDistance = 170;
}

// Clouds ride with the rig round the planet's rim, a little in front of it, so they always frame the world.
void AddClouds(Node& rig) {
    struct Puff {
        float Angle; // degrees round the rim, anticlockwise from the right
        float Scale;
    };
    static constexpr Puff kPuffs[] = {{200, 1.5f}, {228, 1.8f}, {312, 1.9f}, {160, 1.1f}, {22, 1.2f}};
    for (const Puff& puff : kPuffs) {
        const Vec3 at{models::CosDeg(puff.Angle) * kCloudRing, models::SinDeg(puff.Angle) * kCloudRing, -6};
        Node& cloud = models::Add(rig, "cloud", models::planet::Cloud);
        cloud.SetLocalPosition(at);
        cloud.SetLocalScale(puff.Scale);
        cloud.SetLocalEuler({-90, 0, 0});
    }
}

// A pale air round the planet, and a fainter glow beyond it: discs that face the camera just behind the planet's
// middle, so that only their rims show.
void AddHalo(Node& rig) {
    struct Ring {
        float Width; // world units across
        float Depth; // behind the planet's middle
        Color Tint;
    };
    static constexpr Ring kRings[] = {{50, 6, Color::Hex(0x4FB8FF, 0.2f)}, {44, 1, Color::Hex(0xB8F4FF, 0.85f)}};
    for (const Ring& ring : kRings) {
        Node& disc = rig.AddChild("halo", {0, 0, ring.Depth});
        const ui::Element screen = ui::WorldScreen(disc, {100, 100}, ring.Width);
        ui::Box(screen, ui::box::Flat(ring.Tint, 50)).Fill();
    }
}

// The rig turns around the planet's middle; the camera looks along the rig's forward from behind it, so the spot in the
// middle of the planet's disc lies opposite the forward. The sun turns with it and always lights the side the player
// sees.
MapCameraRotator& AddCameraRig(Node& root, PlanetCamerasManager& cameras) {
    Node& rig = root.AddChild("camera_rig");
    auto& rotator = rig.Add<MapCameraRotator>();
    // The first film brings the view close to the planet by this node, which the framing leaves alone.
    Node& zoom = rig.AddChild("zoom");
    Node& eye = zoom.AddChild("main_camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.Add<Camera>();
    camera.FieldOfView = kFieldOfView;
    eye.Add<PlanetFraming>().PlanetRadius = models::planet::kRadius;
    cameras._mainCamera = eye;
    // Behind the premium shop the planet is drawn again, softened, by a camera of its own, into a small picture that
    // the interface stretches over the screen (the cameras' manager sizes it).
    Node& soft = rig.AddChild("bluring_camera");
    Camera& softCamera = soft.Add<Camera>();
    softCamera.FieldOfView = kFieldOfView;
    softCamera.Target = Texture::RenderTarget(1, 1);
    soft.Add<PlanetFraming>().PlanetRadius = models::planet::kRadius;
    soft.Add<BlurEffect>().Radius = 1;
    soft.SetActive(false);
    cameras._bluringCamera = soft;
    AddSun(rig, "sun", {34, 66, 0});
    // The planet's air, which the credits put away with the planet.
    Node& air = rig.AddChild("air");
    AddClouds(air);
    AddHalo(air);
    return rotator;
}

// The planet's ground is only ever drawn, so it keeps its drawn form alone, baked a shape at a time apart from the
// model's shared mesh, whose plain vertices would be as large again, and never folded coarser, as its details always
// show. Its shadow's caster, likewise, keeps only the form that the shadow map draws.
void AddGround(Node& planetNode) {
    const models::Blueprint& drawing = models::Model::Of(models::planet::Planet).blueprint();
    auto& renderer =
        planetNode.AddChild("ground").Add<MeshRenderer>(models::BakeDrawnOnly(drawing, models::Detail::Light));
    MeshPtr caster = models::BakeShadowDrawnOnly(drawing, models::Detail::Light);
    if (!caster)
        renderer.Shadows = ShadowCasting::Off;
    else
        renderer.ShadowMesh = std::move(caster);
}

void BuildMap(Node& root) {
    root.Add<Map_CateroriesEnum>();
    root.AddChild("music").Add<SoundEmitter>(sounds::kMusicMap);
    AddAir(root);
    Node& planetNode = root.AddChild("planet");
    AddGround(planetNode);
    planetNode.AddChild("surface").Add<SphereCollider>(models::planet::kRadius);
    auto& planet = planetNode.Add<Map_Planet>();
    planet.planetCamerasManager = planetNode.Add<PlanetCamerasManager>();
    planet.mapCameraRotator = AddCameraRig(root, *planet.planetCamerasManager);
    AddPlanetObjects(planetNode, planet);
    AddFriendsFilm(planetNode, planet, *planet.mapCameraRotator->node().FindChild("zoom"));

    Node& services = root.AddChild("map_controller");
    auto& controller = services.Add<Map_Controller>();
    controller.Planets.push_back(planet);
    auto& clicks = services.Add<Map_ClickManager>();
    clicks.MapController = controller;
    controller.ClickManager = clicks;
    const Ref<Camera> softCamera = planet.planetCamerasManager->_bluringCamera->Get<Camera>();
    controller.UI = map_panels::BuildMapInterface(root.AddChild("interface"), softCamera->Target);
    Node& rig = planet.mapCameraRotator->node();
    AddCreditsWorld(rig, {planetNode, *rig.FindChild("air")}, *controller.UI->Credits);
    controller.matSkyBox = kCinemaSky;
    controller.markersController = controller.UI->node().Get<Map_UI_MarkersController>();
    controller.RewardUnboxing_Obj = controller.UI->node().FindChild("reward_unboxing");
    map_panels::GiveTutorialTheCinema(*controller.UI, planet);
    controller.tutorialMapCinematic_DropFriendAtMap =
        planetNode.GetInChildren<Tutorial_Map_Cinematic>(Include::Inactive);
}

} // namespace

void RegisterMapScene() {
    Scenes::Register(Game::GetSceneName(Game::Scenes::Map), BuildMap);
    map_panels::RegisterMapTemplates();
}

} // namespace gm
