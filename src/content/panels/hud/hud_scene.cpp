/*
 * Registers the builder of the HUD scene and the mission bubble's template. BuildHud puts a screen
 * on the "hud" node, adds the facade there and stores each panel's rules in it. The countdown
 * takes the play panel's MissionReminder, so the play panel must be built first.
 */
#include "content/panels/hud/hud_scene.h"

#include "content/kit/ui/kit.h"
#include "content/panels/hud/hud_parts.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "gameplay/game/scene_names.h"
#include "gameplay/hud/hud_controller.h"
#include "gameplay/hud/hud_facade.h"
#include "gameplay/hud/hud_pause_v2.h"
#include "gameplay/hud/hud_revive.h"
#include "gameplay/hud/hud_start_counter.h"
#include "gameplay/hud/hud_unboxing.h"
#include "gameplay/hud/results/hud_results.h"

namespace gm {
namespace {

// Later panels cover earlier ones.
void BuildHud(Node& scene) {
    Node& root = scene.AddChild("hud");
    const ui::Element screen = ui::Screen(root);
    auto& facade = root.Add<HUD_Facade>();
    facade.canvas = root.Get<Canvas>();
    facade.HUD = hud::BuildPlayPanel(screen);
    facade.StartCounter = hud::BuildCountdown(screen, facade.HUD->MissionReminder);
    facade.TextMissionTime_Obj = hud::BuildMissionTime(screen);
    facade.Revive = hud::BuildRevive(screen);
    facade.Pause = hud::BuildPause(screen);
    facade.Results = hud::BuildResults(screen);
    facade.Unboxing = hud::BuildFoundBox(screen);
    // Results must come before Unboxing to lie beneath it, so this link can be set only once both
    // exist.
    facade.Results->FoundBox = facade.Unboxing;
}

} // namespace

void RegisterHudScene() {
    Scenes::Register(kHudScene, BuildHud);
    hud::RegisterMissionBubble();
}

} // namespace gm
