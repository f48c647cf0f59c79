// The places that the mission arrow sends a car to, the ways between them and the verges of the roads must let a car
// go again: pressed against whatever stands there, whichever way it heads, it turns free by steering, with no backing
// out.

#include "lab/validate/levels_leavable.h"
#include "content/levels/arrow_ways.h"
#include "content/levels/terrain.h"
#include "content/scenes/proving_ground.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/debug/test_drive.h"
#include "gameplay/game/layers.h"
#include "gameplay/level/player_start_point.h"
#include "lab/driver/every_stage.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

constexpr float kNoWallWithin = 5;   // units: with nothing that stops a car this near, the spot is open
constexpr float kPress = 1;          // seconds of driving on before steering
constexpr float kTurnFreeWithin = 4; // seconds with one key held
constexpr float kFree = 8;           // units from where it was pressed
constexpr float kHeldBelow = 2;      // units a second: slower than this after the press, something holds the car
constexpr float kHeadings[] = {0, 90, 180, 270};
constexpr float kCarHalfWidth = 1.2f;
constexpr float kDropFrom = 0.6f; // units above the ground, clear of kerbs and the lips of plates
constexpr uint64_t kSeed = 1;     // each try draws the same numbers, whatever the tries before drew

struct Destination {
    std::string What;
    Vec2 At;
};

constexpr float kApart = 8; // units between the places looked at along a road or a way

// Where the arrow sends a car, and along the way on to an entry's next spot, which a car takes straight.
void AddDestinations(const levels::LevelFile& level, std::vector<Destination>& found) {
    for (const levels::ArrowWay& way : levels::ArrowWays(level)) {
        found.push_back({fmt::format("\"{}\"", way.Kind), way.From});
        const int steps = FloorToInt(Distance(way.From, way.To) / kApart);
        for (int step = 1; step < steps; ++step)
            found.push_back({fmt::format("way to a \"{}\"", way.Kind), Lerp(way.From, way.To, step / float(steps))});
    }
}

// Just off the asphalt on either side, where a car that runs wide ends up.
void AddVerges(const levels::Terrain& terrain, std::vector<Destination>& found) {
    constexpr float kOffRoad = levels::Terrain::kVerge + 2.5f;
    for (const levels::RoadLine& road : terrain.Roads()) {
        const int step = std::max(1, RoundToInt(kApart / road.Spacing));
        for (int i = 0; i < road.Count(); i += step) {
            for (const float side : {-1.f, 1.f}) {
                const Vec2 spot = road.Side(i, side * (road.HalfWidth + kOffRoad));
                if (terrain.FromOutline(spot) < -kOffRoad && terrain.FromRoad(spot) > kOffRoad - 0.5f)
                    found.push_back({"verge", spot});
            }
        }
    }
}

std::vector<Destination> PlacesOf(const levels::LevelFile& level, const levels::Terrain& terrain) {
    std::vector<Destination> found;
    AddDestinations(level, found);
    AddVerges(terrain, found);
    return found;
}

// Put down on the spot and heading that way, the car drives on into whatever is there: where it was stopped, if it was.
std::optional<Vec3> PressedAt(Session& session, Car_Player& car, Vec3 foot, float heading) {
    car.node().SetPose(foot + Vec3::Up * kDropFrom, Quat::Euler(0, heading, 0));
    car.Body_RB->Stop();
    session.RunSeconds(kPress);
    // Still rolling, it met nothing that holds it: a second's drive from a standstill falls short of the reach.
    const bool isHeld = car.Body_RB->Velocity().WithY(0).Length() < kHeldBelow;
    const Vec3 pressed = car.node().Position();
    return !isHeld || Distance(pressed, foot) > kFree ? std::nullopt : std::optional(pressed);
}

// Where the car was held, if steering that way did not take it clear.
std::optional<Vec3> HeldAt(Session& session, Car_Player& car, Vec3 foot, float heading, Key key) {
    const std::optional<Vec3> pressed = PressedAt(session, car, foot, heading);
    if (!pressed)
        return std::nullopt;
    Input::InjectKey(key, true);
    // Water or a pit that takes the car is for the rules on traps.
    const bool isFree = session.RunUntil(
        [&] { return car.IsDeath || Distance(car.node().Position(), *pressed) > kFree; }, kTurnFreeWithin);
    Input::InjectKey(key, false);
    return isFree ? std::nullopt : pressed;
}

// A new car for every try, so that what one try left (a bent wheel, a spin, a key's steer) does not decide the next.
class Driver {
public:
    Driver(TestDrive& drive, const Node& start) : _drive(drive), _start(start) {}

    Car_Player& Fresh() {
        Input::InjectFocusLoss();
        if (_car)
            _car->node().DestroyNow();
        // Town cars drive about wherever the tries before left them; they are not what stands at a place.
        for (const Ref<Car_Civil>& civil : FindComponents<Car_Civil>())
            civil->node().SetActive(false);
        Random() = RandomStream(kSeed);
        _car = _drive.StartWith(0, _start.Position(), _start.Rotation());
        _car->SetUnDeath(); // acid and traps about a place are for other rules
        return *_car;
    }

private:
    TestDrive& _drive;
    const Node& _start;
    Ref<Car_Player> _car;
};

// What stands within reach of the spot, by name and place, for whoever moves it.
std::string Around(Vec3 foot) {
    std::string names;
    for (const Ref<Collider>& wall : Physics::OverlapSphere(foot, kNoWallWithin, MaskOf(Layers::kWall))) {
        const Node& thing = wall->node().Name() == "body" ? *wall->node().Parent() : wall->node();
        names += fmt::format("{}{} at [{:.0f}, {:.0f}]", names.empty() ? "" : ", ", thing.Name(), thing.Position().x,
                             thing.Position().z);
    }
    return names;
}

// Whether something stands in the way near the spot, and nothing on it, where no car could be.
bool IsWorthALook(Vec3 foot) {
    const LayerMask walls = MaskOf(Layers::kWall);
    return !Physics::OverlapSphere(foot, kNoWallWithin, walls).empty() &&
           Physics::OverlapSphere(foot + Vec3::Up * kDropFrom, kCarHalfWidth, walls).empty();
}

} // namespace

void CheckLeavable(Session& session, const LevelOnFile& level) {
    Random() = RandomStream(kSeed); // what the level draws as it is built, too
    LoadLevelScene(level.Name);
    session.RunFrames();
    const Ref<PlayerStartPoint> start = FindComponent<PlayerStartPoint>();
    if (!start)
        return; // the build rule tells
    // Without the level's flow, the stages' objects would wait for missions that never come.
    for (const char* group : {"stages", "object count"})
        FindNode(group)->SetActive(false);
    TestDrive& drive = proving_ground::AddServices(start->node().Root());
    Driver driver(drive, start->node());
    const levels::Terrain terrain(level.File);
    for (const Destination& destination : PlacesOf(level.File, terrain)) {
        const Vec3 foot = terrain.OnGround(destination.At);
        if (!IsWorthALook(foot))
            continue;
        for (const float heading : kHeadings) {
            const auto heldAt = [&](Key key) { return HeldAt(session, driver.Fresh(), foot, heading, key); };
            const std::optional<Vec3> held = heldAt(Key::Left);
            if (!held || !heldAt(Key::Right))
                continue;
            Log::Error("{}: a car heading {} at the {} at [{:.0f}, {:.0f}] is held fast steering either way, at "
                       "[{:.0f}, {:.0f}] among {}",
                       level.File.File, heading, destination.What, destination.At.x, destination.At.y, held->x, held->z,
                       Around(*held));
        }
    }
}

namespace {

void CheckEveryLevel(Session& session) {
    for (const LevelOnFile& level : ShareOf(ReadLevels())) {
        if (!level.Name.starts_with("0_")) // the tutorial's script drives the car there
            CheckLeavable(session, level);
    }
}

// A level plays the same whatever the process loaded before it, so the levels may be shared among any number of parts.
const Registered<Rule> kLeavable("levels/leavable", {.Check = CheckEveryLevel, .Parts = 8, .Seconds = 9});

} // namespace
} // namespace gm::lab
