// What the rules take for granted of every template that is a car.

#include "engine/physics/physics.h"
#include "gameplay/cars/car_on_ground_trigger.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/enemies/car_boss.h"
#include "gameplay/cars/enemies/car_boss_2.h"
#include "gameplay/cars/enemies/nm_agent_system.h"
#include "gameplay/cars/gadgets/car_gadget.h"
#include "gameplay/cars/gadgets/car_powershield.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/cars/player/car_player_gadgets.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/game/layers.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

// The gadget id that belongs to the power shield. CheckEquipmentTemplates uses it in both
// directions: the item with this id must be a Car_Powershield, and an item with another id must
// not be one.
constexpr int kShieldId = 5;

// Sorts the colliders of the whole hierarchy into those that sit on the root node itself and those
// below it, and counts the solid ones on the way. A failed Require does not end the loop, so one
// pass reports all the misplaced colliders of a car.
void CheckColliders(const std::string& path, const Car& car) {
    const Node& root = car.node();
    int solids = 0;
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) {
        const bool onRoot = &collider->node() == &root;
        solids += !collider->IsTrigger();
        // The two flags must differ. A solid collider on the root (false, true) and a trigger on a
        // child (true, false) pass; a trigger on the root or a solid collider on a child fails.
        Require(collider->IsTrigger() != onRoot, "{}: only the one solid collider belongs on the root, and only there",
                path);
        // The comparison is with the root's own layer, whichever that is, so the same test serves
        // player, enemy and civil cars.
        Require(onRoot || collider->node().Layer() != root.Layer(),
                "{}: put {} on the sensor layer, or blasts and sight rays will see it", path, collider->node().Name());
    }
    // The loop cannot see a wrong number. A car without any collider gives it nothing to test, and
    // two solid colliders that are both on the root pass it one by one; here they show up as 0 and
    // 2.
    Require(solids == 1, "{} has {} solid colliders; a bite hits once for each", path, solids);
}

// The garage offers as many slots as the configuration says; the model must have a place for each.
void CheckSlots(const std::string& path, const Car_Player& car) {
    // Points into the configuration's own list, so nothing is copied. The search runs on after a
    // match, so if two entries share a path, the later one counts.
    const CarsData::Car* data = nullptr;
    for (const CarsData::Car& candidate : CarsData::Instance().Cars) {
        if (candidate.Patch == path)
            data = &candidate;
    }
    // A player template that no configured car names has no slot numbers to be measured against,
    // which is not an error here.
    if (!data)
        return;
    // Spare connectors are fine, missing ones are not: for 3 slots, a model with 4 connectors
    // passes and one with 2 fails.
    Require(std::ssize(car.Gadgets->Gadgets) >= data->GadgetsSlotsNum, "{} has fewer gadget connectors than slots",
            path);
    Require(std::ssize(car.DronPoints) >= data->DronesSlotsNum, "{} has fewer drone points than slots", path);
    // Rams come as a left and a right template, so a single slot already needs both connectors.
    // With 0 slots neither is asked for.
    Require(data->RamsSlotsNum == 0 || (car.Ram_Connector_L && car.Ram_Connector_R), "{} has no ram connectors", path);
}

// Called once the cast to Car_Player has succeeded, after the checks that CheckCar makes of all
// cars.
void CheckPlayerCar(const std::string& path, const Car_Player& car) {
    CheckSlots(path, car);
    Require(car.node().HasTag(Tags::kPlayer) && car.node().Layer() == Layers::kPlayer,
            "{} needs the player's tag and layer", path);
    Require(car.BombGeneratePoint && car.Arrow && car.TurboBite && car.HPbarParant && !car.DronPoints.empty(),
            "{} lacks its bomb point, arrow, turbo bite, bars or drone points", path);
    // Connectors must be empty in the template, because whatever hangs there is lost at the first
    // swap.
    for (const auto& slot : car.Gadgets->Gadgets)
        Require(slot.Connector->ChildCount() == 0, "{}: a swap would destroy the children of gadget slot {}", path,
                slot.Slot_ID);
}

// The pool keeps the minions and their bomb only for the breeder, so she must be the second boss.
using enum Pool::Enemy;
// Pairs the kinds whose actor type is special with that type. A new boss or minion needs a line
// here, or ExpectedType will demand that it be a plain Enemy.
const std::pair<Pool::Enemy, ActorType> kKinds[] = {{Car_Enemy_Boss_01, ActorType::Boss},
                                                    {Car_Enemy_Boss_02, ActorType::Boss},
                                                    {Car_Enemy_Boss_03, ActorType::Boss},
                                                    {enemy_01_01_minion, ActorType::Minion}};

// Compares the end of the path with the pool's name for each kind, so the folder does not matter.
// A path that matches no entry is an ordinary Enemy.
ActorType ExpectedType(std::string_view path) {
    for (const auto& [kind, type] : kKinds) {
        if (path.ends_with(Pool::Name(kind)))
            return type;
    }
    return ActorType::Enemy;
}

// The path decides which class is right, and the numbers do not line up: boss 01 must be a
// Car_Boss_2, boss 02 a Car_Boss, and the remaining one a Car_Boss_3.
void CheckBoss(const std::string& path, Car_Enemy& car) {
    const Ref<Car_Enemy> boss = car;
    const bool isRightClass = path.ends_with(Pool::Name(Car_Enemy_Boss_01))   ? bool(boss.As<Car_Boss_2>())
                              : path.ends_with(Pool::Name(Car_Enemy_Boss_02)) ? bool(boss.As<Car_Boss>())
                                                                              : bool(boss.As<Car_Boss_3>());
    Require(isRightClass, "{} carries the wrong boss's rules", path);
    // From here the class decides, not the path. A cast to another class gives an empty reference,
    // so a boss is asked only for the parts of the class that it has, even when that class was the
    // wrong one for its path.
    if (const Ref<Car_Boss> breeder = boss.As<Car_Boss>())
        Require(breeder->generateEnemyType == enemy_01_01_minion && breeder->pointGenerateEnemy,
                "{} must breed minions from a hatch", path);
    if (const Ref<Car_Boss_2> dasher = boss.As<Car_Boss_2>())
        Require(bool(dasher->turboBiteSystem), "{} has no jaws to dash with", path);
}

void CheckEnemy(const std::string& path, Car_Enemy& car) {
    Require(car.node().HasTag(Tags::kEnemy) && car.node().Layer() == Layers::kEnemy,
            "{} needs the enemies' tag and layer", path);
    Require(car.CurrentActorType == ExpectedType(path), "{} has the wrong actor type", path);
    Require(car.node().Get<NM_AgentSystem>() && car.barSystem && car.carEnemySoundSystem,
            "{} lacks its driver, bar or voice", path);
    // Goes by the type that the car claims, not the expected one. A template with the wrong type
    // is reported above and then still held to the needs of the type it carries.
    if (car.CurrentActorType == ActorType::Boss)
        CheckBoss(path, car);
    if (car.CurrentActorType == ActorType::Minion)
        Require(car.BombTypeBoom != Pool::Bomb::none && car.studioEventEmitter_TimerToBoom,
                "{}: a minion needs its bomb and its ticking fuse", path);
}

void CheckCivil(const std::string& path, const Car_Civil& car) {
    Require(car.CurrentActorType == ActorType::Civil && car.node().HasTag(Tags::kCivil),
            "{} needs the civil cars' type and tag", path);
    Require(car.CurrentEscapingMode != Car_Civil::EscapingMode::None, "{} flees from nothing", path);
}

// Runs the checks common to all cars first, then tries each of the three classes. The class found
// by the cast selects the special checks, and a failure in one group does not hide those in the
// next.
void CheckCar(const std::string& path, Car& car) {
    CheckColliders(path, car);
    Require(car.Body_RB && car.MassPoint && car.OnGroundTrigger && car.FlameConnector && car.PointDropResources,
            "{} lacks a part that BuildChassis adds", path);
    Require(car.Scraps_Container && car.BiteScrapsParticleSystem && car.BiteScrapsParticleSystem2,
            "{} lacks its scraps or its sparks", path);
    // A civil car is the one type that may lack an EatTrigger.
    Require(car.EatTrigger || car.CurrentActorType == ActorType::Civil, "{} has no mouth", path);
    const Ref<Car_Player> player = Ref<Car>(car).As<Car_Player>();
    // Catches both mismatches: a Car_Player whose type is something else, and another class of car
    // that calls itself Player.
    Require(bool(player) == (car.CurrentActorType == ActorType::Player), "{} has the wrong actor type", path);
    if (player)
        CheckPlayerCar(path, *player);
    if (const Ref<Car_Enemy> enemy = Ref<Car>(car).As<Car_Enemy>())
        CheckEnemy(path, *enemy);
    if (const Ref<Car_Civil> civil = Ref<Car>(car).As<Car_Civil>())
        CheckCivil(path, *civil);
}

// Selects templates by the start of their path. Under Pool/ just the names that begin with Car_
// are taken, and a selected template without a Car on its root is passed over silently.
void CheckCarTemplates(Session&) {
    for (const std::string& path : Templates::Paths()) {
        if (!path.starts_with("Cars/") && !path.starts_with("Pool/Car_") && !path.starts_with("Civils/"))
            continue;
        // The copy is switched off while it is being built, so it is examined as an inactive node.
        Node& root = Templates::Load(path).InstantiateWith([](Node& built) { built.SetActive(false); });
        if (const Ref<Car> car = root.Get<Car>())
            CheckCar(path, *car);
        // The reference to the car ended with the if above, so nothing in this loop still points
        // into the copy. Without this call, the copies of all the templates would pile up.
        root.DestroyNow();
    }
}

// Each configured item is a template of its own kind; the power shield is the one that the damage entry asks for.
void CheckEquipmentTemplates(Session&) {
    for (const Gadgets_Config::Gadget* gadget : Gadgets_Config::Instance().GetListAbstractGadgets()) {
        const Template item = Templates::Load(gadget->Path);
        // Without a template there is nothing to instantiate, so the rule reports the gadget and
        // goes on to the next.
        if (!Require(bool(item), "gadget {} has no template \"{}\"", gadget->ID, gadget->Path))
            continue;
        Node& root = item.InstantiateWith([](Node& built) { built.SetActive(false); });
        const Ref<Car_Gadget> mounted = root.Get<Car_Gadget>();
        // A missing Car_Gadget fails before the cast is tried. After that both sides must agree:
        // id 5 with a Car_Powershield passes, as does id 3 without one, while id 3 with one fails.
        Require(mounted && (gadget->ID == kShieldId) == bool(mounted.As<Car_Powershield>()),
                "\"{}\" is not the gadget that id {} stands for", gadget->Path, gadget->ID);
        root.DestroyNow();
    }
    for (const Gadgets_RamsConfig::Ram& ram : Gadgets_RamsConfig::Instance().Rams) {
        for (const std::string& path : {ram.PathLeft, ram.PathRight}) {
            const Template item = Templates::Load(path);
            // Skips this side alone; the other side of the same ram is still checked.
            if (!Require(bool(item), "ram {} has no template \"{}\"", ram.ID, path))
                continue;
            Node& root = item.InstantiateWith([](Node& built) { built.SetActive(false); });
            // The test for emptiness is needed because all_of is true of an empty list: a ram with
            // no collider would otherwise count as one whose colliders are all triggers.
            const bool feels = !root.GetAllInChildren<Collider>().empty() &&
                               std::ranges::all_of(root.GetAllInChildren<Collider>(), &Collider::IsTrigger);
            Require(root.Get<Car_Gadget>() && feels, "\"{}\" needs a ram's rules and a trigger, and nothing solid",
                    path);
            root.DestroyNow();
        }
    }
}

const Registered<Rule> kCars("cars/templates", {CheckCarTemplates});
const Registered<Rule> kEquipment("cars/equipment", {CheckEquipmentTemplates});

} // namespace
} // namespace gm::lab
