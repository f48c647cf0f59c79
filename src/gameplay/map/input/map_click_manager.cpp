/*
 * Watches the first finger and, when it lifts close to where it landed, casts a ray from the main
 * camera and acts on the object hit. Tags and names choose the action, and level presses go on to
 * PressLevel. EventOnClickOutsideUI fires before the action and EventOnClickUI after it.
 */
#include "gameplay/map/input/map_click_manager.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/input/first_touch.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/tutorial/map_ui_cinema.h"

namespace gm {

Routine Map_ClickManager::TurnOn() {
    co_await NextFrame();
    _isOn = true;
    // Gives the rotator the same threshold, so both judge movement by one number; only the planet
    // current at this moment receives it.
    if (const Ref<Map_Planet> planet = MapController->GetCurrentPlanet())
        planet->mapCameraRotator->Init(_minDistToRotateEvent);
}

void Map_ClickManager::SetListenerByTutorial(Action<int, int> onTutorialPress) {
    OnTutorialPress = std::move(onTutorialPress);
    _isTutorialCheck = true;
}

void Map_ClickManager::OnFrame() {
    if (!_isOn)
        return;
    // _prevTochPos is not moved along during the drag, so Check measures from the landing point to
    // the lifting point.
    const std::optional<Touch> touch = FollowFirstTouch(_prevTochPos, _touchOnGO);
    if (touch && touch->Phase == TouchPhase::Ended)
        Check(touch->Position);
}

void Map_ClickManager::Check(Vec2 inputPos) {
    _dist = Distance(inputPos, _prevTochPos);
    // Only the two ends count, not the path between. With the default 0.2, a finger that lifts one
    // pixel away is already a drag.
    if (_dist >= _minDistToRotateEvent)
        return;
    EventOnClickOutsideUI.Fire();
    Map_UI& ui = *MapController->UI;
    const Camera* camera = Camera::Main();
    const std::optional<RayHit> hit =
        camera ? Physics::Raycast(camera->ScreenPointToRay(inputPos), kRayLength) : std::nullopt;
    // A tap on empty space, or with no main camera, just closes the briefing.
    if (!hit || !hit->Other) {
        ui.Brieffing->Hide();
        EventOnClickUI.Fire();
        return;
    }
    Node& object = hit->Other->node();
    if (object.HasTag(kLevelTag)) {
        PressLevel(object);
    } else if (object.HasTag(kCinemaTag)) {
        // During the tutorial the building does not respond, yet EventOnClickUI below still fires.
        if (!_isTutorial) {
            ui.Brieffing->Hide();
            ui.Categories->CategoryPress(Map_CateroriesEnum::Types::none);
            if (ui.Cinema)
                ui.Cinema->Show(Map_UI_Cinema::Tab::cinema);
        }
    } else if (object.HasTag(kRocketTag)) {
        Game::LoadScene(Game::Scenes::launchPad_v1, Game::GameState::LaunchPad, true);
    } else if (object.Name() == kDebugLockName) {
        Game::Instance().countDebugLockTaps += 1;
    } else {
        // A road block takes its own press, and is otherwise ground like any other.
        if (const Ref<Map_Level_Block> block = object.GetInParents<Map_Level_Block>())
            block->PressButton();
        ui.Brieffing->Hide();
        if (ui.Cinema)
            ui.Cinema->Hide(true);
    }
    EventOnClickUI.Fire();
}

// The tagged object may be a child of the level, so the item is looked for among its parents.
void Map_ClickManager::PressLevel(Node& hit) {
    const Ref<Map_Level_Item> item = hit.GetInParents<Map_Level_Item>();
    if (!item)
        return;
    // Outside the tutorial a locked level can be pressed too; in the tutorial only unlocked ones
    // reach the controller.
    if (!_isTutorial || !item->IsLocked)
        MapController->OnLevelPress(item->Pack, item->Level);
    // Only an unlocked level draws the car to it and is saved as the last one loaded.
    if (!item->IsLocked) {
        if (const Ref<Map_CarOnMap> car = MapController->GetCarOnMap())
            car->SetOnLevel(item->CarConnector, true);
        Progress::levels().LastLoad_Pack = item->Pack;
        Progress::levels().LastLoad_Level = item->Level;
    }
    // The tutorial's listener hears of each level tapped, locked ones included, after the press
    // has been handled.
    if (_isTutorialCheck && OnTutorialPress)
        OnTutorialPress(item->Pack, item->Level);
}

} // namespace gm
