#include "gameplay/debug/garage_test.h"

#include "engine/input/input.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/garage/equipment/garage_ui_equipment.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_cars.h"

namespace gm {
namespace {

constexpr int kMostCars = 9;

struct Fitting {
    Key key;
    EquipKind kind;
    int itemId;
};

// One item of each kind that every car can carry, to see the models change.
constexpr Fitting kFittings[] = {
    {Key::Q, EquipKind::Gadgets, 2}, {Key::W, EquipKind::Rams, 4},  {Key::E, EquipKind::Turrets, 5},
    {Key::R, EquipKind::Drones, 3},  {Key::T, EquipKind::Bombs, 4},
};

} // namespace

void GarageTest::OnStart() {
    // Loud on purpose, so that a build that still carries it is noticed.
    Log::Error("TEST");
    // On the shared helper: the interface goes even if this switch is turned off first.
    GameFuncs::Instance().DoActionAfterTime(timeToHideUI, Bind(this, &GarageTest::HideUI));
}

void GarageTest::HideUI() {
    if (mainUI_GO)
        mainUI_GO->SetActive(false);
}

void GarageTest::OnFrame() {
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    if (!garage || !garage->UI)
        return;
    const std::vector<CarsData::Car>& cars = CarsData::Instance().Cars;
    for (int index = 0; index < std::min(kMostCars, static_cast<int>(cars.size())); ++index) {
        const Key key = static_cast<Key>(static_cast<int>(Key::Keypad1) + index);
        if (Input::KeyReleased(key) && garage->UI->Cars)
            garage->UI->Cars->OnCarPressButton(cars[static_cast<size_t>(index)].ID);
    }
    for (const Fitting& fitting : kFittings) {
        if (Input::KeyReleased(fitting.key) && garage->UI->Equipment)
            garage->UI->Equipment->EquipGadget(fitting.kind, 0, fitting.itemId);
    }
}

} // namespace gm
