#include "content/templates/cars/player_display.h"

#include "content/kit/ui/basics.h"
#include "content/templates/cars/car_chassis.h"
#include "content/templates/level/level_templates.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_canvas.h"
#include "gameplay/cars/player/car_player.h"

namespace gm {
namespace {

constexpr Vec2 kCanvasSize{260, 260};
constexpr float kCanvasWidth = 3.7f; // units
constexpr float kBarsLift = 105;     // up the screen from the roof, clear of the car whichever way it faces
constexpr Vec2 kHealthSize{150, 26};
constexpr Vec2 kTurboSize{130, 17};
constexpr float kBorder = 4;

// Its pivot is its left end, so that its x scale is how full it is.
ui::Element Fill(Node& track, Vec2 trackSize, const BoxStyle& style) {
    return ui::Box(track, style)
        .Size(trackSize.x - 2 * kBorder, trackSize.y - 2 * kBorder)
        .At(anchor::kLeft, kBorder, 0);
}

void AddBars(Car_Player& car, Node& canvas) {
    const ui::Element turbo =
        ui::Box(canvas, ui::box::Track()).Named("turbo").Size(kTurboSize.x, kTurboSize.y).At(0, kBarsLift - 18);
    car.TurboBar = Fill(turbo, kTurboSize, ui::box::BarFill(ui::Role::Navigate, kTurboSize.y - 2 * kBorder));

    const ui::Element health = ui::Box(canvas, ui::box::Track())
                                   .Named("health")
                                   .Size(kHealthSize.x, kHealthSize.y)
                                   .At(0, kBarsLift - kHealthSize.y / 2);
    health.widget().SetPivot({0.5f, 0}); // it swells upward, clear of the others
    const BoxStyle green = ui::box::BarFill(ui::Role::Go, kHealthSize.y - 2 * kBorder);
    car.HPbarContainer = health;
    car.HPbar_White = Fill(health, kHealthSize, ui::box::Flat(Color::White, green.Radius));
    car.HPbar = Fill(health, kHealthSize, green);

    const ui::Element bomb = ui::Icon(canvas, "bomb/1", 54).At(kHealthSize.x / 2 + 24, kBarsLift - 16);
    car.BobmIco = bomb;
    car.BombCounter = ui::Value(bomb, "10", ui::text::White(34), anchor::kLeft).Astride(anchor::kRight, 12, -6);
}

} // namespace

void AddPlayerDisplay(Car_Player& car, const models::CarModel& model) {
    Node& pivot = car.node().AddChild("bars_pivot"); // the rules hold it still while the car turns and tumbles
    Node& canvas = pivot.AddChild("bars", Vec3::Up * RoofHeight(model));
    ui::WorldScreen(canvas, kCanvasSize, kCanvasWidth).Get<WorldCanvas>().AlwaysOnTop = true;
    AddBars(car, canvas);
    car.HPbarParant = canvas;
    car.Scraps_ListOff.emplace_back(pivot);

    car.Arrow = AddMissionArrow(car.node());
}

} // namespace gm
