/*
 * Registers the loading scene and the models for it: a launch pad and one template per player car.
 * BuildLoadingScreen creates the Preloader first and then fills its fields with the stand, icon
 * and texts as it builds them.
 */
#include "content/scenes/start/loading_screen.h"

#include "content/kit/ui/decor.h"
#include "content/scenes/start/showroom.h"
#include "gameplay/game/preloader.h"
#include "gameplay/game/scene_names.h"

namespace gm {
namespace {

// The camera looks along +Z, so 180 would face it squarely; the further 48 degrees turn the car
// aside.
constexpr float kThreeQuarterYaw = 228; // toward the viewer's left

void AddDestination(Node& screen, Preloader& preloader) {
    const ui::Element plate = ui::Plate(screen, {700, 116}).At(anchor::kBottom, 0, 28);
    ui::Teeth(plate, 440).Astride(anchor::kTop, 0, -8);

    const ui::Element medal = ui::Box(plate, ui::box::Glow(ui::Role::Selected, BoxStyle::kRound));
    medal.Size(132, 132).Astride(anchor::kLeft, 6, 0);
    preloader.Ico = ui::Icon(medal, {}, 128);

    const ui::Element lines = ui::Column(plate, 0).At(26, -8);
    preloader.LevelText = ui::Value(lines, "", ui::text::Gold(48)).Width(550);
    preloader.LocationText = ui::Value(lines, "", ui::text::Colored(25, ui::color::kIce)).Width(550);
}

// It is drawn for a frame or two and then stands still, so nothing in it makes an entrance.
void BuildLoadingScreen(Node& root) {
    auto& preloader = root.AddChild("controller").Add<Preloader>();

    showroom::AddStage(root, {0, 0.75f, 0}, 12);
    preloader.PlaceHolder = showroom::AddPodium(root, {}, palette::kGlass);
    // AddPodium returns the stand, so what is put on it turns, once in 12 seconds, while the
    // podium keeps still.
    preloader.PlaceHolder->Add<showroom::Turntable>(Vec3{0, 30, 0});

    const ui::Element screen = ui::Screen(root.AddChild("screen"));
    ui::Logo(screen).At(anchor::kTopLeft, 30, -26);
    AddDestination(screen, preloader);
}

} // namespace

void RegisterLoadingScreen() {
    Scenes::Register(kPreloaderScene, BuildLoadingScreen);
    Templates::Register("Preloader/launch_pad", showroom::AddLaunchPad);
    for (const models::CarModel& car : models::Cast(models::CarKind::Player)) {
        // The template keeps a reference to its CarModel, so the cast must outlive the
        // registration.
        Templates::Register("Preloader/" + car.Name, [&car](Node& root) {
            root.SetLocalEuler({0, kThreeQuarterYaw, 0});
            showroom::AddHungryCar(root, car);
        });
    }
}

} // namespace gm
