/*
 * Shows how far the rocket's repair has come: the whole or wrecked rocket on the launch pad, the
 * map button with its mark, and the presentation of a found part. The pad reads the saved game
 * when enabled and the button when created, so later changes to the save do not reach them by
 * themselves. The presentation ends by having the map controller refresh its markers.
 */
#include "gameplay/map/rocket/map_rocket.h"

#include "engine/animation/animator.h"
#include "engine/ui/picture.h"
#include "gameplay/config/rocket_parts_config.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/set_shown.h"
#include "gameplay/save/progress_game.h"

namespace gm {
namespace {

constexpr float kMarkersAfterSeconds = 2; // the part is presented first

// The controller is looked up when the delay has passed, not when it starts, so a map that is gone
// by then is simply skipped.
void RefreshMarkers() {
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->RefreshMarkers();
}

} // namespace

const Map_LaunchPad::Part* Map_LaunchPad::GetPartByID(int id) const {
    for (const Part& part : parts) {
        if (part.id == id)
            return &part;
    }
    return nullptr;
}

void Map_LaunchPad::OnEnable() {
    const Progress::Game& game = Progress::game();
    // Before the destruction cinematic the rocket stands whole, using the same model as the
    // restored one, and installed parts are not looked at.
    if (!game.Tutorial_RocketDestroy_Cinematic_Compleate) {
        SetShown(destroyedRocketGO, false);
        SetShown(restoredRocketGO, true);
        return;
    }
    const bool restored = game.IsRocketWasRestored();
    SetShown(restoredRocketGO, restored);
    SetShown(destroyedRocketGO, !restored);
    if (restored)
        return;
    // Reached only for the wrecked rocket: each installed part that has a model on the pad is
    // switched on, and the others stay as they are.
    for (const Progress::Game::RocketPart& part : game.RocketParts) {
        if (!part.IsInstalled)
            continue;
        if (const Part* model = GetPartByID(part.ID))
            SetShown(model->partGO, true);
    }
}

void Map_RocketButton::OnCreate() {
    node().SetActive(Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate);
    ReInitMarker();
}

void Map_RocketButton::ReInitMarker() {
    if (Marker && Progress::game().IsNotInstalletPresent())
        Marker->SetActive(true);
}

void Map_UI_RocketPart_Presentation::Show(int id) {
    // An ID without a configuration keeps the previous picture, but the presentation still plays.
    if (const RocketPartsConfig::Part* part = RocketPartsConfig::instance().GetPart(id); part && Ico)
        Ico->SetSprite(part->Ico);
    Part_Presentation->SetTrigger(map_anim::kIsOn);
    // On the shared helper: the markers are refreshed even once the presentation is switched off.
    GameFuncs::Instance().DoActionAfterTime(kMarkersAfterSeconds, RefreshMarkers);
}

} // namespace gm
