/*
 * Plays a film on the map: TryStartCinema_Cor either settles the scene at once or hides the map's
 * UI and starts the Scenario routine, which calls Visit for each car. The film's own end and a
 * skip from the letterbox both go through SkipAllStates, which undoes the holds on the view and
 * then calls SetEndStates. The map's current cinema type ties the steps together: SetEndStates
 * marks the film as seen only while that type is imprisonment, so the type is set before the film
 * starts and cleared after the end states are made.
 */
#include "gameplay/tutorial/tutorial_map_cinematic.h"

#include "engine/animation/animator.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/input/map_click_manager.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm {
namespace {

void SetShown(const Ref<Node>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

void Switch(const Ref<Animator>& animator, bool enabled) {
    if (animator)
        animator->SetEnabled(enabled);
}

// The view turns and taps reach the planet again, or neither.
void HoldTheView(bool held) {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (!map)
        return;
    if (const Ref<Map_Planet> planet = map->GetCurrentPlanet())
        planet->mapCameraRotator->SetLockRotate_bySwipe(held);
    if (map->ClickManager)
        map->ClickManager->SetEnabled(!held);
}

void TurnTo(const Ref<Node>& spot) {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    const Ref<Map_Planet> planet = map ? map->GetCurrentPlanet() : nullptr;
    if (planet && spot)
        planet->mapCameraRotator->RotateToTargetRot(spot->Rotation());
}

} // namespace

// Shows the set of cars that fits the saved flag. The cars' animator stays off, because enabling
// it is what starts the first drop.
void Tutorial_Map_Cinematic::OnCreate() {
    const bool seen = Progress::game().Tutorial_Players_CinematicAtMapShowed;
    SetShown(mapCarsGO, seen);
    SetShown(mapCarsCinematicGO, !seen);
    Switch(CarsAnimation, false);
}

bool Tutorial_Map_Cinematic::TryStartCinema_Cor() {
    const Progress::Game& game = Progress::game();
    const Ref<Map_Controller> map = Map_Controller::Instance();
    // The film needs the earlier one seen, itself unseen and a map present. With the earlier film
    // unseen too, SetEndStates leaves both sets of cars hidden.
    if (!game.Tutorial_Players_CinematicShowed || game.Tutorial_Players_CinematicAtMapShowed || !map) {
        SetEndStates();
        return false;
    }
    map->SetCurPlaingCinema(Map_Controller::CinemaType::imprisonment);
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->Hide();
    map->UI->Categories->Hide();
    if (map->UI->CentringOnMap)
        map->UI->CentringOnMap->SetActive(false);
    map->UI->Brieffing->Hide();
    map->UI->SetCinematicLines(true, Bind(this, &Tutorial_Map_Cinematic::SkipAllStates));
    _isPlayingCinema = true;
    _scenary_Cor = StartRoutine(Scenario());
    return true;
}

Routine Tutorial_Map_Cinematic::Scenario() {
    SetShown(mapCarsGO, false);
    SetShown(mapCarsCinematicGO, true);
    Switch(CameraAnimator, true);
    Switch(CarsAnimation, false);
    HoldTheView(true);
    co_await Seconds(2);
    TurnTo(Car1_Transform);
    co_await Seconds(0.5f);
    Switch(CarsAnimation, true); // the first car comes down as the animator starts
    co_await Visit(nullptr, {});
    co_await Visit(Car2_Transform, tutorial_anim::kIs01);
    co_await Visit(Car3_Transform, tutorial_anim::kIs02);
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->GetCurrentPlanet()->RotateToCurrentSelectedPackAndLevel();
    co_await Seconds(2);
    // Keep this last: it stops this very routine, so anything more for the film's end belongs in
    // SkipAllStates.
    SkipAllStates();
}

// A turn to the next car (none for the first, which is already in view), its drop, and a close look at it.
Routine Tutorial_Map_Cinematic::Visit(Ref<Node> spot, std::string_view trigger) {
    if (spot) {
        TurnTo(spot);
        co_await Seconds(0.5f);
    }
    if (!trigger.empty() && CarsAnimation)
        CarsAnimation->SetTrigger(trigger);
    if (CameraAnimator)
        CameraAnimator->SetBool(tutorial_anim::kIsZoom, true);
    co_await Seconds(3);
    if (CameraAnimator)
        CameraAnimator->SetBool(tutorial_anim::kIsZoom, false);
    co_await Seconds(1);
}

void Tutorial_Map_Cinematic::SkipAllStates() {
    _isPlayingCinema = false;
    StopRoutine(_scenary_Cor);
    // A skip may come before the animator is on or before the later drops, so it is enabled first
    // and both drops are triggered here.
    if (CarsAnimation) {
        CarsAnimation->SetEnabled(true);
        CarsAnimation->SetTrigger(tutorial_anim::kIs01);
        CarsAnimation->SetTrigger(tutorial_anim::kIs02);
    }
    HoldTheView(false);
    if (const Ref<Map_Controller> map = Map_Controller::Instance()) {
        const Ref<Map_Planet> planet = map->GetCurrentPlanet();
        planet->RotateToCurrentSelectedPackAndLevel();
        planet->ReinitAllItmLevels();
        map->UI->Show_UI_Hide_CinematicLines();
    }
    // This must run before the type goes back to none. Otherwise the film would not be marked as
    // seen, the standing cars would stay hidden and the film would be due again.
    SetEndStates();
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->SetCurPlaingCinema(Map_Controller::CinemaType::none);
}

void Tutorial_Map_Cinematic::SetEndStates() {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    Progress::Game& game = Progress::game();
    // TryStartCinema_Cor also comes here when it has nothing to play; the type check keeps such a
    // call from marking the film as seen.
    if (map && map->CurPlaingCinema() == Map_Controller::CinemaType::imprisonment)
        game.Tutorial_Players_CinematicAtMapShowed = true;
    if (CameraAnimator) {
        CameraAnimator->SetEnabled(false);
        CameraAnimator->node().SetLocalPosition({}); // a skip may come while the view is close
    }
    if (game.Tutorial_Players_CinematicAtMapShowed)
        SetShown(mapCarsGO, true);
    SetShown(mapCarsCinematicGO, false);
}

} // namespace gm
