// The garage scene holds a place for everything that the configuration can ask it to show.

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/widget.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/cars_upgrades.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/equipment/garage_equipment_display.h"
#include "gameplay/garage/equipment/garage_ui_slots.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/launch_pad/launch_pad_video.h"
#include "gameplay/garage/panels/forge_key_controller.h"
#include "gameplay/garage/panels/garage_ui_library.h"
#include "gameplay/garage/panels/garage_ui_stats.h"
#include "lab/validate/config_rules.h"

namespace gm::lab {
namespace {

using Kind = Gadgets_GetInfos::Types;
using Effect = CarsUpgrades::Type;

// Compares what the cars, bombs and library configuration can call for with what the garage has to
// show it. A table ties each kind of equipment to the car field that counts its slots and to the
// upgrade that opens one, and both the configuration rule and the scene rule walk that table. The
// scene rules load their scene, run two frames and only then look for its controller, giving up
// early if it is missing. The library rule needs no scene and only loads templates.
struct SlotKind {
    Kind Type;
    int CarsData::Car::* Count;
    Effect Unlock;
};

// The second column is a pointer to a member, read as `car.*kind.Count`. One more line here
// therefore brings a new kind into CheckSlotUnlocks and CheckPlaces at once.
constexpr SlotKind kSlotKinds[] = {
    {Kind::Gadgets, &CarsData::Car::GadgetsSlotsNum, Effect::GadgetSlotUnlock},
    {Kind::Rams, &CarsData::Car::RamsSlotsNum, Effect::RamSlotUnlock},
    {Kind::Turrets, &CarsData::Car::TurretsSlotsNum, Effect::TurretSlotUnlock},
    {Kind::Drones, &CarsData::Car::DronesSlotsNum, Effect::DronSlotUnlock},
};

// Goes through all cars for the greatest value of one field: slot counts of 2, 4 and 3 give 4.
// Without any cars the result is 0, which any panel satisfies.
int Largest(int CarsData::Car::* count) {
    int largest = 0;
    for (const CarsData::Car& car : CarsData::Instance().Cars)
        largest = std::max(largest, car.*count);
    return largest;
}

// Each slot is labelled by the unlock of its own number, so a car needs one unlock for every slot.
void CheckSlotUnlocks(Session&) {
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        const CarsUpgrades::Car* line = CarsUpgrades::instance().GetCarUpgrades(car.ID);
        // A car that has no line of upgrades is not held to this rule.
        if (line == nullptr)
            continue;
        // The numbers must be equal, not just sufficient: a car with 3 slots of a kind fails with
        // 2 unlocks and with 4.
        for (const SlotKind& kind : kSlotKinds)
            Require(line->GetCountUpgradesByType(kind.Unlock) == car.*kind.Count,
                    "{} has {} {} slots but {} tiers that open one", car.Name, car.*kind.Count, EnumName(kind.Type),
                    line->GetCountUpgradesByType(kind.Unlock));
    }
}

void CheckPlaces(Garage_Controller& garage) {
    Garage_UI_Slots& slots = *garage.UI->Slots;
    // The panel is shared by all cars, so it is measured against the car with the most slots of
    // each kind. Spare places are allowed.
    for (const SlotKind& kind : kSlotKinds)
        Require(std::ssize(slots.SlotsOf(kind.Type)) >= Largest(kind.Count),
                "the slots panel has fewer {} slots than a car can have", EnumName(kind.Type));
    // Drones need room twice, in the slots panel above and on the turntable, and the two lists are
    // separate.
    Require(std::ssize(garage.Garage_Drones_Controller->garageDroneSlots) >= Largest(&CarsData::Car::DronesSlotsNum),
            "the turntable has fewer drone places than a car can have drones");
    // Models are matched by ID, so their order on the stand does not matter and extra ones pass.
    for (const Bombs_Config::Bomb& bomb : Bombs_Config::Instance().Bombs)
        Require(std::ranges::any_of(garage.BombChenger->Bombs, [&](const auto& shown) { return shown.ID == bomb.ID; }),
                "the bomb stand has no model of bomb {}", bomb.ID);
}

// A forge button that can be pressed while the forge runs would start it again.
void CheckForge() {
    // The search includes inactive nodes, so the forge is found even while its panel is closed.
    const Ref<ForgeKeyController> forge = FindComponent<ForgeKeyController>(Include::Inactive);
    if (!Require(bool(forge), "the garage has no key forge"))
        return;
    const Ref<Widget> timer = forge->panelMakeKeyTimerGO->Get<Widget>();
    const Ref<Widget> button = forge->Forge_But->node().Get<Widget>();
    // Among panels of one parent, the one with the higher sibling index lies on top. The timer
    // must also block the pointer, or a press would go through it to the button below. If either
    // panel were moved in the scene's tree, this order would have to be kept.
    Require(timer && button && timer->BlocksPointer &&
                timer->node().SiblingIndex() > forge->panelForgeKeyGO->SiblingIndex(),
            "the forge's timer panel must lie over its forge button");
}

void CheckGarageScene(Session& session) {
    Scenes::Load(Game::GetSceneName(Game::Scenes::Garage));
    // The scene's objects get two frames to start before the controller is asked for.
    session.RunFrames(2);
    const Ref<Garage_Controller> garage = Garage_Controller::Instance();
    if (!Require(bool(garage), "the garage scene has no Garage_Controller"))
        return;
    CheckPlaces(*garage);
    CheckForge();
}

// The map's cinematic waits for both clips' end events: one that never fires hangs the map.
void CheckLaunchPadCinematic(Session& session) {
    // The limit holds for each clip by itself, and it turns an end event that never comes into a
    // reported breach instead of an endless wait.
    constexpr float kLongestClip = 10; // seconds
    Scenes::Load("launchPad_cinematic");
    session.RunFrames(2);
    const Ref<LaunchPad_Controller_forVideo> video = LaunchPad_Controller_forVideo::IfAny();
    if (!Require(bool(video), "\"launchPad_cinematic\" has no LaunchPad_Controller_forVideo"))
        return;
    video->StartRoutine(video->PlayCinema_RocketDestroy());
    Require(session.RunUntil([&] { return video->HasEnded(); }, kLongestClip), "the rocket's clip never ends");
    // The second clip starts only after the wait for the first is over. It is played even if the
    // first one never ended, so both can be reported in one run.
    video->StartRoutine(video->PlayCinema_RocketDestroy_Scrap());
    Require(session.RunUntil([&] { return video->HasEndedScrap(); }, kLongestClip), "the scrap clip never ends");
}

// The library's stand shows a model of every item and every alien.
void CheckLibraryModels(Session&) {
    // The loop counts from 1 up to and including Enemy, so it relies on Enemy having the highest
    // value. A kind added after it would need this bound moved.
    constexpr int kKinds = static_cast<int>(Garage_UI_Library::GarageLibraryVisualizeType::Enemy);
    for (int kind = 1; kind <= kKinds; ++kind) {
        for (int index = 0; index < Garage_UI_Library::CountOf(kind); ++index) {
            // A position in the list is not an id: the position is turned into the id first, and
            // the model's path is built from that.
            const int id = Garage_UI_Library::IdAt(kind, index);
            const std::string path = Garage_Library::ModelPath(kind, id);
            Require(bool(Templates::Load(path)), "the library has no model of {} {} (\"{}\")",
                    EnumName(static_cast<Garage_UI_Library::GarageLibraryVisualizeType>(kind)), id, path);
        }
    }
}

const Registered<Rule> kLibrary("config/library-models", {CheckLibraryModels});
const Registered<Rule> kCinematic("scenes/launch-pad-cinematic", {CheckLaunchPadCinematic});
const Registered<Rule> kSlotUnlocks("config/garage-slot-unlocks", {CheckSlotUnlocks});
const Registered<Rule> kScene("scenes/garage", {CheckGarageScene});

} // namespace
} // namespace gm::lab
