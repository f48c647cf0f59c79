/*
 * Builds the first scene and the splash, and registers both by name along with the loading screen.
 * A registered function gets a root and fills it with a controller and the stage. The two scenes
 * share that stage, so their sky, light and camera are the same.
 */
#include "content/scenes/start/start_scenes.h"

#include "content/kit/ui/decor.h"
#include "content/models/cars/car_rig.h"
#include "content/panels/services/service_panels.h"
#include "content/scenes/start/loading_screen.h"
#include "content/scenes/start/showroom.h"
#include "content/sounds/sound_paths.h"
#include "gameplay/game/pre_splash_controller.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/game/splash_controller.h"

namespace gm {
namespace {

constexpr float kSplashSeconds = 2;

struct Performer {
    const char* Car;
    Vec3 Position;
    // In degrees. At 180 a car faces back to the camera, and 128 and 232 lie 52 to either side of
    // that, so the two mirror each other.
    float Yaw;
    Color Podium;
    // Starts of 0.1 and 0.6 keep the two half a rhythm apart, so their jaws don't snap together.
    float Beat;
};

// They flank the logo and face it.
constexpr Performer kPerformers[] = {
    {"gator", {-4.7f, 0, -0.4f}, 128, palette::kOrange, 0.1f},
    {"megalodon", {4.7f, 0, -0.4f}, 232, palette::kAlienPink, 0.6f},
};

void AddSplashStage(Node& root) {
    showroom::AddStage(root, {0, 2.2f, 0}, 17);
}

void BuildFirstScene(Node& root) {
    AddSplashStage(root);
    Node& form = root.AddChild("consent form");
    form.SetActive(false);
    root.AddChild("controller").Add<PreSplash_Controller>().ConcentForm = BuildConsentForm(form);
}

void AddSplashLogo(Node& screen) {
    const ui::Element title = ui::Group(screen, "title").Entering(ui::Entrance::Slam).Heard(sounds::kJingleSplash);
    ui::Logo(title).Scaled(2.4f).At(0, 130).Moving(ui::Idle::Pulse, 0.4f);
    ui::Sparkle(title, 54).At(-240, 292);
    ui::Sparkle(title, 36).At(250, 50);
}

// What the two are after.
void AddBait(Node& root) {
    Node& stand = showroom::AddPodium(root, {0, -0.3f, -1.2f}, palette::kGlass);
    // Scales the podium and not its top, so the car shrinks with it: 1.2 * 0.62 is about 0.74.
    stand.Parent()->SetLocalScale(0.62f);
    stand.SetLocalEuler({0, 215, 0});
    // In the splash's two seconds this turns the car from 215 to 145, as far to one side of 180,
    // where it faces the camera, as to the other.
    stand.Add<showroom::Turntable>(Vec3{0, -35, 0});
    models::AddCar(stand, "bait", models::CarNamed("hatchback"), models::Detail::Fine).Root->SetLocalScale(1.2f);
}

void BuildSplash(Node& root) {
    root.AddChild("controller").Add<Splash_Controller>()._delay = kSplashSeconds;
    AddSplashStage(root);
    for (const Performer& performer : kPerformers) {
        Node& stand = showroom::AddPodium(root, performer.Position, performer.Podium);
        stand.SetLocalEuler({0, performer.Yaw, 0});
        showroom::AddHungryCar(stand, models::CarNamed(performer.Car), performer.Beat);
    }
    AddBait(root);
    AddSplashLogo(ui::Screen(root.AddChild("screen")));
}

} // namespace

void RegisterStartScenes() {
    Scenes::Register(kFirstScene, BuildFirstScene);
    Scenes::Register(kSplashScene, BuildSplash);
    RegisterLoadingScreen();
}

} // namespace gm
