#include "lab/driver/launch_pad_visit.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/launch_pad/launch_pad.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/map/rocket/map_rocket.h"
#include "gameplay/save/progress_game.h"

namespace gm::lab {
namespace {

constexpr float kSecondsToMap = 90; // of game time: the start, a film and the map's own pop-ups
constexpr float kSecondsToPad = 20; // after the tap on the rocket, through the loading screen
constexpr int kTurnsAtMost = 16;    // drags of the planet before the rocket is given up for hidden
constexpr float kGlance = 0.5f;     // seconds between two looks at the screen

// The pop-ups that ask something before the map is the player's, and the answer a player who pays nothing gives: the
// consent form, the wish for a rating and a special offer.
constexpr const char* kAnswers[] = {"YES", "LATER", "new offer/window/close"};

bool OnPad() {
    return Scenes::IsLoaded(Game::GetSceneName(Game::Scenes::launchPad_v1)) &&
           LaunchPad_Controller::IfAny(Include::ActiveOnly);
}

bool FilmPlays() {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    return map && map->CurPlaingCinema() != Map_Controller::CinemaType::none;
}

// No film plays and the category bar can be pressed: nothing covers the planet.
bool MapIsFree(const Player& person) {
    return Map_Controller::Instance() && !FilmPlays() && person.CanPress("GARAGE");
}

void AnswerPopUps(Player& person) {
    for (const char* answer : kAnswers) {
        if (person.CanPress(answer))
            return person.Tap(answer);
    }
}

// Where a tap reaches the rocket on the planet, when the planet shows it.
std::optional<Vec2> RocketOnScreen() {
    const Camera* camera = Camera::Main();
    const Vec2 screen = Interface::ScreenSize();
    for (const Ref<Collider>& collider : FindComponents<Collider>()) {
        const Bounds bounds = collider->WorldBounds();
        if (!camera || !collider->node().HasTag(Map_ClickManager::kRocketTag) || bounds.IsEmpty())
            continue;
        const Vec3 onScreen = camera->WorldToScreen(bounds.Center());
        const Vec2 point{onScreen.x, onScreen.y};
        if (onScreen.z <= 0 || point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y)
            continue;
        const std::optional<RayHit> hit =
            Physics::Raycast(camera->ScreenPointToRay(point), Map_ClickManager::kRayLength);
        if (hit && hit->Other == collider)
            return point;
    }
    return std::nullopt;
}

// A sideways drag across the middle of the screen turns the planet on.
void TurnPlanet(Player& person) {
    const Vec2 screen = Interface::ScreenSize();
    person.Drag({screen.x * 0.7f, screen.y * 0.5f}, {screen.x * 0.3f, screen.y * 0.5f}, 0.4f);
}

// Until the map is free, or the film of the rocket shot down has taken the game to the pad.
bool ReachMap(Session& session, Player& person, PadVisit& visit) {
    return session.RunUntil(
        [&] {
            visit.HasSeenRocketFall =
                visit.HasSeenRocketFall || (FilmPlays() && Map_Controller::Instance()->CurPlaingCinema() ==
                                                               Map_Controller::CinemaType::destroyRocket);
            if (OnPad() || MapIsFree(person))
                return true;
            AnswerPopUps(person);
            return false;
        },
        kSecondsToMap);
}

bool TapRocket(Session& session, Player& person) {
    for (int turns = 0; turns <= kTurnsAtMost; ++turns) {
        if (OnPad())
            return true; // the film that ended as the map came free has brought the game here
        if (const std::optional<Vec2> rocket = RocketOnScreen()) {
            person.TapAt(*rocket);
            return session.RunUntil(OnPad, kSecondsToPad);
        }
        TurnPlanet(person);
        session.RunSeconds(kGlance);
    }
    return false;
}

// Each found part in turn: its section on the schematic, then the install button.
int InstallFoundParts(Session& session, Player& person) {
    session.RunSeconds(1); // the pad chooses its first waiting part a frame after it opens
    int installed = 0;
    for (const Progress::Game::RocketPart& part : Progress::game().RocketParts) {
        if (!part.IsFound || part.IsInstalled)
            continue;
        person.Tap(fmt::format("part_{}", part.ID));
        session.RunSeconds(kGlance);
        person.Tap("INSTALL");
        session.RunSeconds(kGlance);
        installed += part.IsInstalled ? 1 : 0;
    }
    return installed;
}

bool MapShowsRocketWhole() {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    const Ref<Map_Planet> planet = map ? map->GetCurrentPlanet() : nullptr;
    const Ref<Map_LaunchPad> rocket = planet ? planet->mapRocketButton->Get<Map_LaunchPad>() : nullptr;
    return rocket && rocket->restoredRocketGO->IsActiveSelf() && !rocket->destroyedRocketGO->IsActiveSelf();
}

} // namespace

PadVisit VisitLaunchPad(Session& session, Player& person) {
    PadVisit visit;
    visit.Parts = static_cast<int>(Progress::game().RocketParts.size());
    if (!ReachMap(session, person, visit)) {
        visit.Trouble = "the map never came free:\n" + person.DescribeWidgets();
        return visit;
    }
    visit.HasReachedPad = OnPad() || TapRocket(session, person);
    if (!visit.HasReachedPad) {
        visit.Trouble = "no tap on the planet reached the rocket";
        return visit;
    }
    visit.Installed = InstallFoundParts(session, person);
    visit.OnRocket =
        static_cast<int>(std::ranges::count_if(Progress::game().RocketParts, &Progress::Game::RocketPart::IsInstalled));
    person.Back();
    if (!session.RunUntil([&] { return MapIsFree(person); }, kSecondsToMap)) {
        visit.Trouble = "the pad's back button never brought the map back:\n" + person.DescribeWidgets();
        return visit;
    }
    session.RunSeconds(1);
    visit.IsRestoredOnMap = MapShowsRocketWhole();
    return visit;
}

} // namespace gm::lab
