#include "content/scenes/map/credits_world.h"

#include <cmath>

#include "content/kit/model/model.h"
#include "content/kit/model/palette.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/map/settings/map_ui_settings.h"

namespace gm {
namespace {

constexpr float kStageRadius = 17; // world units: a little smaller than the planet it stands in for
constexpr float kCarRing = 12.5f;  // from the stage's middle to each car
constexpr float kCarScale = 2.6f;  // of a car's map model
constexpr float kTilt = -32;       // degrees: the stage's near edge dips, so its top faces the view
constexpr float kTurnSeconds = 40; // for one turn

void Stage(models::Builder& m) {
    m.Cylinder(kStageRadius, 1.2f, models::kIron).At(0, -0.6f, 0);
    m.Cylinder(kStageRadius - 1.2f, 0.3f, models::kAlien).At(0, 0.1f, 0);
    m.Torus(kStageRadius - 0.4f, 0.5f, models::kYellow).At(0, 0.1f, 0);
    m.Cylinder(3, 0.6f, models::kYellow).At(0, 0.3f, 0);
}

// Every car that has a map model, nose first round the ring.
void AddCars(Node& turntable) {
    const std::vector<CarsData::Car>& cars = CarsData::Instance().Cars;
    const float step = 360.f / static_cast<float>(std::max<size_t>(cars.size(), 1));
    for (size_t i = 0; i < cars.size(); ++i) {
        const Template model = Templates::Load(cars[i].CarOnMap_Patch);
        if (!model)
            continue;
        const float angle = step * static_cast<float>(i);
        const float radians = angle * kDegToRad;
        Node& spot = turntable.AddChild("car", {std::sin(radians) * kCarRing, 0.4f, std::cos(radians) * kCarRing});
        spot.SetLocalEuler({0, angle + 90, 0});
        model.Instantiate(spot).SetLocalScale(kCarScale);
    }
}

} // namespace

void HiddenWhileShown::OnEnable() {
    if (Other)
        Other->SetActive(false);
}

void HiddenWhileShown::OnDisable() {
    if (Other)
        Other->SetActive(true);
}

void AddCreditsWorld(Node& rig, MapWorld map, Map_UI_Credits& credits) {
    Node& world = rig.AddChild("credits_world");
    world.SetLocalEuler({kTilt, 0, 0});
    Node& turntable = world.AddChild("turntable");
    models::Add(turntable, "stage", Stage);
    AddCars(turntable);
    auto& animator = turntable.Add<Animator>();
    animator.AddState("turn").Turn(turntable, {{0, {}}, {kTurnSeconds, {0, 360, 0}}}).Loop();
    credits.CarsWorld_Obj = world;
    credits.OtherWorld = map.Planet;
    world.SetActive(false);
    world.Add<HiddenWhileShown>().Other = map.Air;
}

} // namespace gm
