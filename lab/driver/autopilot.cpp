#include "lab/driver/autopilot.h"
#include "lab/driver/autopilot_sight.h"
#include "lab/driver/autopilot_tactics.h"
#include "lab/driver/save_on_disk.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "gameplay/cars/civils/car_civil.h"
#include "gameplay/cars/civils/civil_generator.h"
#include "gameplay/cars/enemies/car_enemy.h"
#include "gameplay/cars/player/car_player.h"
#include "gameplay/hud/hud_start_counter.h"
#include "gameplay/level/enemy_generator.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/objects/collectible_object.h"
#include "gameplay/level/objects/destruct_object.h"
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
constexpr float kPinnedRadius = 3;  // units
constexpr float kPinnedSeconds = 8; // the plain turn out of a wedge has had its chance by then
constexpr float kBackingSeconds = 1.2f;
constexpr float kPlayMoment = 8; // seconds into play
constexpr float kEntranceSeconds = 0.5f;
constexpr float kDetourSeconds = 4;   // on drops before they are given up
constexpr float kBombSeconds = 2;     // between bombs, to give the last one time to go off
constexpr float kMendingSeconds = 12; // on the way to a heart before it is given up

// The buttons a person would press on each screen, in the order they would look for them.
constexpr const char* kReviveButtons[] = {"WatchAD_But", "VIP_But", "UseBooster_But"};
constexpr const char* kOwnReviveButtons[] = {"UseBooster_But"};
constexpr const char* kTakeButtons[] = {"TakeReward_But", "MultiplierRewardVIP_But"};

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
    const Car_Player& car = *level->Player;
    left += fmt::format("; the car at [{:.0f}, {:.1f}, {:.0f}] going {:.1f} (can go {}, on the ground {}, shocked {}, "
                        "kinematic {}, cap {:.0f})",
                        at.x, at.y, at.z, car.Body_RB->Velocity().Length(), car.CanGo, car.onGround, car.shocked,
                        car.Body_RB->IsKinematic(), car.currentMaxSpeed);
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

// The crates, barrels, fences and the like that the level spreads by its roads for cars to smash.
int RoadsideBreakables() {
    int standing = 0;
    for (const Ref<Node>& scene : World::Current().Roots()) {
        if (const Ref<Node> dressing = scene->FindDescendant("breakables"))
            standing += static_cast<int>(dressing->GetAllInChildren<DestructObject>().size());
    }
    return standing;
}

// What the data folder holds, where there is one: on a full disk the rubies won stay in memory only.
int RubiesSaved(Session& session) {
    const std::string& folder = session.engine().Options().DataFolder;
    if (folder.empty())
        return Progress::game().Currency;
    const std::optional<Progress::Game> saved = GameOnDisk(folder);
    return saved ? saved->Currency : 0;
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
    outcome.RoadsideStanding = RoadsideBreakables();

    for (float clock = 0; clock < timeoutSeconds && level && !level->HasEnded(); clock += kFrame) {
        if (_session.engine().IsQuitRequested()) {
            Release();
            outcome.Trouble = "the window was closed";
            return outcome;
        }
        PlayFrame(*level, outcome);
        _session.RunFrames();
        if (Traces && Time::FrameCount() % Time::kFramesPerSecond == 0)
            fmt::print("autoplay: at {:.0f} s, {:.0f} hit points, {} bombs{}\n", outcome.SecondsOfPlay,
                       level->Player->HP_CurrentPoints, level->Player->Bomb_Count, WhatIsLeft(_passedDrops));
    }
    Release();
    if (!level || !level->HasEnded()) {
        outcome.Trouble =
            fmt::format("the stage was not over after {:.0f} s{}", timeoutSeconds, WhatIsLeft(_passedDrops));
        return outcome;
    }
    outcome.HasEnded = true;
    outcome.IsWon = !level->Player->IsDeath;
    outcome.ObjectsSmashed = level->_count_DestructedObjs;
    if (!outcome.IsWon) {
        const Vec3 at = level->Player->node().Position();
        outcome.Trouble = fmt::format("the car was wrecked at [{:.0f}, {:.1f}, {:.0f}]", at.x, at.y, at.z);
    }

    const bool hasTaken = TakeReward();
    outcome.HasLeft = hasTaken && _session.RunUntil([] { return !Level_Controller::Instance(); }, 10);
    if (!hasTaken)
        outcome.Trouble = "the results never offered the reward";
    outcome.RubiesEarned = std::max(RubiesSaved(_session) - rubiesBefore, 0);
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
        // Stuck, a new player mashes the biggest button there is.
        if (_stuck > kStuckSeconds)
            (Newcomer ? _kicking : _unstick) = kUnstickSeconds;
        if (IsPinned(level.Player->node().Position()) && !Newcomer)
            _backing = kBackingSeconds;
        // Backing or turning blind into acid is worse than any wedge: steering round the pool comes first.
        const Node& car = level.Player->node();
        if (_backing > 0 && IsAcidAtHand(car, true))
            _backing = 0;
        if (_unstick > 0 && IsAcidAtHand(car, false))
            _unstick = 0;
        if (_backing > 0) {
            // Both keys together back the car out, turning it to the side pressed first.
            _backing -= kFrame;
            if (!_left)
                _sink.SendKey(Key::Left, _left = true);
            if (!_right)
                _sink.SendKey(Key::Right, _right = true);
        } else if (_unstick > 0) {
            // Left alone: the right key still down from backing out would keep the car in reverse.
            _unstick -= kFrame;
            if (!_left)
                _sink.SendKey(Key::Left, _left = true);
            if (_right)
                _sink.SendKey(Key::Right, _right = false);
        } else {
            Steer();
        }
        if (!Newcomer)
            Bomb(level);
        outcome.SecondsOfPlay += kFrame;
    }
}

// A car that scrapes along a wall or spins on the spot has some speed and gets nowhere: it has kept near one point too
// long. Seen once, the watch starts again from where it is.
bool Autopilot::IsPinned(Vec3 at) {
    _pinned += kFrame;
    if (Distance(at.XZ(), _anchor.XZ()) > kPinnedRadius) {
        _anchor = at;
        _pinned = 0;
    }
    if (_pinned < kPinnedSeconds)
        return false;
    _pinned = 0;
    return true;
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
    // So does a cluster of drops that it keeps turning from one to the next: the detour ends once it has taken
    // that long altogether, and only a while on its way again starts a new one.
    if (target->Get<ResourceCollectible>()) {
        _chasing += kFrame;
        _offDrops = 0;
        if (_chasing > kDetourSeconds)
            _passedDrops.push_back(target);
    } else if ((_offDrops += kFrame) > kDetourSeconds) {
        _chasing = 0;
    }
    // So does a heart not reached in a while: the way there is blocked, and the mission waits meanwhile.
    const Ref<CollectibleObject> heart = target->Get<CollectibleObject>();
    _mending = heart && heart->TypeObj == CollectibleObject::Type::HP ? _mending + kFrame : 0;
    if (_mending > kMendingSeconds)
        _passedDrops.push_back(target);
    const std::optional<Vec3> acid = AcidAhead(car, level.Player->Body_RB->Velocity().WithY(0).Length());
    // Round a pool, away from its middle, whatever the target.
    const Vec3 way = WayTo(car.Position(), target->Position());
    const float bearing = acid ? (BearingTo(car, *acid) > 0 ? -90.f : 90.f) : BearingTo(car, way);
    const float distance = Distance(car.Position(), target->Position());
    // Inside its turning circle a car only goes round what stands still: it drives on until it is out of the circle,
    // to come back straight at it. Turning again any sooner keeps a fast car circling the thing for good.
    // Acid ahead ends the run out at once.
    const bool isStill = !target->Get<Car>();
    if (acid)
        _isRunningOut = false;
    else if (_stuck > kStuckSeconds)
        _isRunningOut = false; // the run out met a wall: there is no room ahead, so it turns where it stands
    else if (isStill && distance < kTurningCircle && std::abs(bearing) > kTightBearing)
        _isRunningOut = true;
    else if (!isStill || distance > kTurningCircle)
        _isRunningOut = false;
    const bool left = bearing < -kAimDegrees && !_isRunningOut;
    const bool right = bearing > kAimDegrees && !_isRunningOut;
    _kicking -= kFrame;
    const bool turbo = (std::abs(bearing) < 3 * kAimDegrees && distance > kTurboDistance) || _kicking > 0;
    Press(left, right, turbo);
}

void Autopilot::Press(bool left, bool right, bool turbo) {
    _intended.push_back({left, right, turbo});
    if (_intended.size() <= static_cast<size_t>(ReactionSeconds / kFrame))
        return;
    const Keys due = _intended.front();
    _intended.pop_front();
    left = due.Left;
    right = due.Right;
    turbo = due.Turbo;
    if (left != _left)
        _sink.SendKey(Key::Left, _left = left);
    if (right != _right)
        _sink.SendKey(Key::Right, _right = right);
    if (turbo != _turbo)
        _sink.SendKey(Key::X, _turbo = turbo);
}

// The key is let go the frame after, as a tap: the car drops one bomb a press.
void Autopilot::Bomb(Level_Controller& level) {
    _sinceBomb += kFrame;
    if (_bombing) {
        _sink.SendKey(Key::Space, _bombing = false);
    } else if (_sinceBomb > kBombSeconds && IsWorthABomb(level)) {
        _sink.SendKey(Key::Space, _bombing = true);
        _sinceBomb = 0;
    }
}

void Autopilot::Release() {
    for (auto [key, held] :
         {std::pair{Key::Left, &_left}, {Key::Right, &_right}, {Key::X, &_turbo}, {Key::Space, &_bombing}}) {
        if (std::exchange(*held, false))
            _sink.SendKey(key, false);
    }
}

void Autopilot::Tell(std::string_view moment) const {
    if (OnMoment)
        OnMoment(moment);
}

} // namespace gm::lab
