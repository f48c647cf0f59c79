#include "lab/driver/autopilot.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/game/layers.h"
#include "gameplay/hud/hud_start_counter.h"
#include "gameplay/level/arrow_to_target.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/box_on_level_giftboxes.h"
#include "gameplay/level/objects/dead_trigger.h"
#include "gameplay/level/objects/rocket_part_on_level_part.h"
#include "gameplay/level/resource_collectible.h"
#include "gameplay/level/revive_level.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "platform/cards.h"

namespace gm::lab {
namespace {

constexpr float kFrame = 1.f / Time::kFramesPerSecond;
constexpr float kAimDegrees = 5;     // off to one side before it steers
constexpr float kTurboDistance = 28; // a straight run this long is worth the turbo
constexpr float kTurningCircle = 8;  // across, about
constexpr float kTightBearing = 55;
constexpr float kStuckSpeed = 1.5f; // units a second
constexpr float kStuckSeconds = 1.2f;
constexpr float kUnstickSeconds = 0.8f;
constexpr float kPlayMoment = 8; // seconds into play
constexpr float kEntranceSeconds = 0.5f;
constexpr float kDetourDistance = 12; // units
constexpr float kDetourBearing = 60;  // degrees either side of the way ahead
constexpr float kDetourSeconds = 4;
constexpr float kSightDistance = 40; // units
constexpr float kBendReached = 4;
constexpr float kLookAhead = 6; // units, for what lies in the way
constexpr float kAcidMargin = 2;

// The buttons a person would press on each screen, in the order they would look for them.
constexpr const char* kReviveButtons[] = {"WatchAD_But", "VIP_But", "UseBooster_But"};
constexpr const char* kOwnReviveButtons[] = {"UseBooster_But"};
constexpr const char* kTakeButtons[] = {"TakeReward_But", "MultiplierRewardVIP_But"};

// Town cars far off are switched off until the player comes near, but a person hunting them still drives to where
// the town's traffic is.
template <class T>
Ref<Node> Nearest(const RefList<T>& cars, Vec3 from, bool evenSwitchedOff = false) {
    Ref<Node> best;
    float bestDistance = 1e9f;
    for (const Ref<T>& car : cars) {
        if (!car || car->IsDeath || (!evenSwitchedOff && !car->node().IsActive()))
            continue;
        const float distance = Distance(from, car->node().Position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = car->node();
        }
    }
    return best;
}

// While the stage asks for civil cars, a person goes after them before the aliens.
bool IsHuntingCivils(Level_Controller& level) {
    const Missions_Level::Mission* hunt =
        level.Missions ? level.Missions->GetMission(Missions_Level::Type::CivilKilled) : nullptr;
    return hunt && hunt->IsActive && hunt->Counter < hunt->TargetCount;
}

// Positive when the point lies to the car's right, in degrees.
float BearingTo(const Node& car, Vec3 point) {
    const Vec3 forward = car.Forward().WithY(0).Normalized();
    const Vec3 to = (point - car.Position()).WithY(0).Normalized();
    return std::atan2(Cross(forward, to).y, Dot(forward, to)) * kRadToDeg;
}

// A dropped resource close ahead, which a person swerves to pick up on the way.
Ref<Node> DropOnTheWay(const Node& car, const RefList<Node>& passedBy) {
    for (const Ref<ResourceCollectible>& drop : FindComponents<ResourceCollectible>()) {
        const Node& node = drop->node();
        const bool isPassed = std::ranges::find(passedBy, Ref<Node>(drop->node())) != passedBy.end();
        const bool isWorthIt =
            drop->Type != ResourcesCollectibles_Controller::Type::Turbo && node.IsActive() && !isPassed;
        if (isWorthIt && Distance(node.Position(), car.Position()) < kDetourDistance &&
            std::abs(BearingTo(car, node.Position())) < kDetourBearing)
            return drop->node();
    }
    return nullptr;
}

// A part of the rocket shown on the level within sight, which a person goes for before anything else.
Ref<Node> RocketPartInSight(const Node& car) {
    for (const Ref<RocketPartOnLevel_Part>& spot : FindComponents<RocketPartOnLevel_Part>()) {
        const bool isShown = std::ranges::any_of(
            spot->Parts, [](const RocketPartOnLevel_Part::Part& part) { return part.Part_Obj->IsActive(); });
        if (isShown && spot->node().Layer() != Layers::kHeld &&
            Distance(spot->node().Position(), car.Position()) < kSightDistance)
            return spot->node();
    }
    return nullptr;
}

// Where a person would drive: to a rocket part in sight, to a drop close ahead, where the arrow points, or else at
// whoever can be eaten.
Ref<Node> ChooseTarget(Level_Controller& level, const RefList<Node>& passedBy = {}) {
    const Vec3 from = level.Player->node().Position();
    if (const Ref<Node> part = RocketPartInSight(level.Player->node()))
        return part;
    if (const Ref<Node> drop = DropOnTheWay(level.Player->node(), passedBy))
        return drop;
    if (const Ref<ArrowToTarget> arrow = ArrowToTarget::Instance()) {
        if (const Ref<Node> target = arrow->Target(); target && target->IsActive())
            return target;
    }
    if (IsHuntingCivils(level) && level.Civil_Generator) {
        if (const Ref<Node> civil = Nearest(level.Civil_Generator->GetAllCivils(), from, true))
            return civil;
    }
    if (const Ref<Node> enemy = level.Enemy_Generator ? Nearest(level.Enemy_Generator->GetAllEnemies(), from) : nullptr)
        return enemy;
    if (const Ref<Node> civil = level.Civil_Generator ? Nearest(level.Civil_Generator->GetAllCivils(), from) : nullptr)
        return civil;
    // The arrow leaves a box hunt to the eyes.
    for (const Ref<BoxOnLevel_Giftboxes>& box : FindComponents<BoxOnLevel_Giftboxes>()) {
        if (box->node().Layer() != Layers::kHeld)
            return box->node();
    }
    return nullptr;
}

// An acid pool just ahead, which a person steers round; its middle, or none.
std::optional<Vec3> AcidAhead(const Node& car) {
    const Vec3 ahead = car.Position() + car.Forward().WithY(0).Normalized() * kLookAhead;
    for (const Ref<DeadTrigger>& zone : FindComponents<DeadTrigger>()) {
        const Ref<BoxCollider> box = zone->node().Get<BoxCollider>();
        const float reach = box ? std::max(box->Size().x, box->Size().z) / 2 + kAcidMargin : kAcidMargin;
        if (zone->node().IsActive() && Distance(ahead.XZ(), zone->node().Position().XZ()) < reach)
            return zone->node().Position();
    }
    return std::nullopt;
}

// The next bend of the way there round walls and buildings, as a person who knows the level drives; the target itself
// when it is in the open or the way is unknown.
Vec3 WayTo(Vec3 from, Vec3 to) {
    NavPath path;
    if (!NavMesh::CalculatePath(from, to, path) || path.Corners.size() < 3)
        return to;
    for (const Vec3& corner : path.Corners) {
        if (Distance(corner.XZ(), from.XZ()) > kBendReached)
            return corner;
    }
    return to;
}

// A video is sat through to its end and then closed, as a person would close it.
bool CloseWatchedVideo(Player& person) {
    const Ref<HouseAdCard> card = FindComponent<HouseAdCard>();
    if (!card || !card->Watched || !card->Watched->IsActive())
        return false;
    for (const Pressable& widget : FindPressables()) {
        if (widget.Target == Ref<Node>(card->Close->node()) && !widget.Covered) {
            person.TapAt(widget.TapPoint);
            return true;
        }
    }
    return false;
}

bool CountdownShows() {
    const Ref<HUD_StartCounter> counter = FindComponent<HUD_StartCounter>();
    return counter && counter->Panel && counter->Panel->IsActive();
}

bool CanPressAny(const Player& person, std::span<const char* const> buttons) {
    return std::ranges::any_of(buttons, [&](const char* button) { return person.CanPress(button); });
}

bool TapFirst(Player& person, std::span<const char* const> buttons) {
    for (const char* button : buttons) {
        if (person.CanPress(button)) {
            person.Tap(button);
            return true;
        }
    }
    return false;
}

// The missions still short of their targets and where the car and the enemies stand, to tell a lost way from a
// hopeless one.
std::string WhatIsLeft(const RefList<Node>& passedBy) {
    const Ref<Level_Controller> level = Level_Controller::Instance();
    if (!level || !level->Missions || !level->Player)
        return "";
    std::string left;
    for (Missions_Level::Type kind : EnumValues<Missions_Level::Type>()) {
        const Missions_Level::Mission* mission = level->Missions->GetMission(kind);
        if (mission && !mission->IsCompleted)
            left += fmt::format(", {} {:.0f} of {:.0f}", EnumName(kind), mission->Counter, mission->TargetCount);
    }
    const Vec3 at = level->Player->node().Position();
    left += fmt::format("; the car at [{:.0f}, {:.0f}]", at.x, at.z);
    if (const Ref<Node> target = ChooseTarget(*level, passedBy)) {
        const Vec3 to = target->Position();
        left += fmt::format(" heading for {} at [{:.0f}, {:.0f}]", target->Name(), to.x, to.z);
    }
    for (const Ref<Car_Enemy>& enemy : level->Enemy_Generator->GetAllEnemies()) {
        const Vec3 foe = enemy->node().Position();
        left += fmt::format(", an enemy at [{:.0f}, {:.1f}, {:.0f}]", foe.x, foe.y, foe.z);
    }
    for (const Ref<Car_Civil>& civil : level->Civil_Generator->GetAllCivils()) {
        const Vec3 town = civil->node().Position();
        if (!civil->IsDeath)
            left += fmt::format(", a town car at [{:.0f}, {:.1f}, {:.0f}]{}", town.x, town.y, town.z,
                                civil->node().IsActive() ? "" : " (switched off)");
    }
    return left;
}

} // namespace

Autopilot::Outcome Autopilot::Play(float timeoutSeconds) {
    Outcome outcome;
    if (!_session.RunUntil([] { return Level_Controller::Instance() && Level_Controller::Instance()->Player; }, 20)) {
        outcome.Trouble = "the level was never set up";
        return outcome;
    }
    const Ref<Level_Controller> level = Level_Controller::Instance();
    const int rubiesBefore = Progress::game().Currency;
    const auto* saved = Progress::levels().GetLevel(level->Pack, level->Level);
    outcome.StageBefore = saved ? saved->StageCurrent : 0;

    for (float clock = 0; clock < timeoutSeconds && level && !level->HasEnded(); clock += kFrame) {
        if (_session.engine().IsQuitRequested()) {
            Release();
            outcome.Trouble = "the window was closed";
            return outcome;
        }
        PlayFrame(*level, outcome);
        _session.RunFrames();
    }
    Release();
    if (!level || !level->HasEnded()) {
        outcome.Trouble =
            fmt::format("the stage was not over after {:.0f} s{}", timeoutSeconds, WhatIsLeft(_passedDrops));
        return outcome;
    }
    outcome.HasEnded = true;
    outcome.IsWon = !level->Player->IsDeath;
    if (!outcome.IsWon) {
        const Vec3 at = level->Player->node().Position();
        outcome.Trouble = fmt::format("the car was wrecked at [{:.0f}, {:.1f}, {:.0f}]", at.x, at.y, at.z);
    }

    const bool hasTaken = TakeReward();
    outcome.HasLeft = hasTaken && _session.RunUntil([] { return !Level_Controller::Instance(); }, 10);
    if (!hasTaken)
        outcome.Trouble = "the results never offered the reward";
    outcome.RubiesEarned = Progress::game().Currency - rubiesBefore;
    if (saved)
        outcome.StageAfter = saved->StageCurrent;
    return outcome;
}

void Autopilot::PlayFrame(Level_Controller& level, Outcome& outcome) {
    if (!_hasSeenCountdown && CountdownShows()) {
        _hasSeenCountdown = true;
        Tell("countdown");
    }
    if (!_hasSeenPlay && outcome.SecondsOfPlay > kPlayMoment) {
        _hasSeenPlay = true;
        Tell("play");
    }
    if (CloseWatchedVideo(_person))
        return;
    if (level.Revive->ReviveProcess) {
        Release();
        if (WatchesVideos)
            TapFirst(_person, kReviveButtons);
        else
            TapFirst(_person, kOwnReviveButtons);
    } else if (*Level_Controller::IsGamePlay) {
        const bool isStill = level.Player->Body_RB->Velocity().WithY(0).Length() < kStuckSpeed;
        _stuck = isStill ? _stuck + kFrame : 0;
        if (_stuck > kStuckSeconds)
            _unstick = kUnstickSeconds;
        if (_unstick > 0) {
            _unstick -= kFrame;
            if (!_left)
                _sink.SendKey(Key::Left, _left = true);
        } else {
            Steer();
        }
        outcome.SecondsOfPlay += kFrame;
    }
}

// Once the results offer it, after a look at them.
bool Autopilot::TakeReward() {
    const auto offersReward = [this] { return !CloseWatchedVideo(_person) && CanPressAny(_person, kTakeButtons); };
    if (!_session.RunUntil(offersReward, 30))
        return false;
    // The last button pops in as soon as it can be pressed.
    _session.RunSeconds(kEntranceSeconds);
    Tell("results");
    _session.RunSeconds(SecondsOnResults);
    return _session.RunUntil([this] { return !CloseWatchedVideo(_person) && TapFirst(_person, kTakeButtons); }, 30);
}

void Autopilot::Steer() {
    Level_Controller& level = *Level_Controller::Instance();
    const Node& car = level.Player->node();
    const Ref<Node> target = ChooseTarget(level, _passedDrops);
    if (!target) {
        Release();
        return;
    }
    // A drop that is not picked up soon lies where the car cannot get at it. The time counts while the car swings
    // away from it and back.
    if (target->Get<ResourceCollectible>()) {
        _chasing = target == _chased ? _chasing + kFrame : 0;
        _chased = target;
        if (_chasing > kDetourSeconds)
            _passedDrops.push_back(target);
    }
    const std::optional<Vec3> acid = AcidAhead(car);
    // Round a pool, away from its middle, whatever the target.
    const Vec3 way = WayTo(car.Position(), target->Position());
    const float bearing = acid ? (BearingTo(car, *acid) > 0 ? -90.f : 90.f) : BearingTo(car, way);
    const float distance = Distance(car.Position(), target->Position());
    // Inside its turning circle a car only goes round what stands still: it drives on until it is out of the circle,
    // to come back straight at it. Turning again any sooner keeps a fast car circling the thing for good.
    const bool isStill = !target->Get<Car>();
    if (isStill && distance < kTurningCircle && std::abs(bearing) > kTightBearing)
        _isRunningOut = true;
    else if (!isStill || distance > kTurningCircle)
        _isRunningOut = false;
    const bool left = bearing < -kAimDegrees && !_isRunningOut;
    const bool right = bearing > kAimDegrees && !_isRunningOut;
    const bool turbo = std::abs(bearing) < 3 * kAimDegrees && distance > kTurboDistance;
    if (left != _left)
        _sink.SendKey(Key::Left, _left = left);
    if (right != _right)
        _sink.SendKey(Key::Right, _right = right);
    if (turbo != _turbo)
        _sink.SendKey(Key::X, _turbo = turbo);
}

void Autopilot::Release() {
    for (auto [key, held] : {std::pair{Key::Left, &_left}, {Key::Right, &_right}, {Key::X, &_turbo}}) {
        if (std::exchange(*held, false))
            _sink.SendKey(key, false);
    }
}

void Autopilot::Tell(std::string_view moment) const {
    if (OnMoment)
        OnMoment(moment);
}

} // namespace gm::lab
