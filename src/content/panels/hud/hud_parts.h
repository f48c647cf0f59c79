#pragma once

#include "content/kit/ui/element.h"
#include "engine/scene/node.h"

namespace gm {
class HUD_Controller;
class HUD_Facade;
class HUD_MissionReminder;
class HUD_Pause_v2;
class HUD_Results;
class HUD_Revive;
class HUD_StartCounter;
class HUD_Unboxing;
} // namespace gm

// The builders of the level's HUD, one per panel. Each adds its panel below `screen`, the HUD's canvas.
namespace gm::hud {

// An empty rectangle of its own size, which a row or a column lays out like any other.
inline ui::Element Spot(Node& parent, std::string name, float width, float height) {
    return ui::Element(parent.AddChild(std::move(name))).Size(width, height);
}

HUD_Controller& BuildPlayPanel(Node& screen);
// The three button sets and the stick, below the in-play panel's root.
void BuildControls(Node& panel, HUD_Controller& rules);
// Also the reminder card, which introduces each mission before and during play.
void BuildMissions(Node& screen, HUD_Controller& rules);
void BuildFeedback(Node& panel, HUD_Controller& rules);

HUD_StartCounter& BuildCountdown(Node& screen, Ref<HUD_MissionReminder> reminder);
Node& BuildMissionTime(Node& screen);
HUD_Pause_v2& BuildPause(Node& screen);
// The pause panel's sound, controls and quality widgets.
void BuildSettings(Node& parent, HUD_Pause_v2& rules);
HUD_Revive& BuildRevive(Node& screen);
HUD_Results& BuildResults(Node& screen);
// The gift box found in the level, beside the results.
HUD_Unboxing& BuildFoundBox(Node& screen);

void RegisterMissionBubble();

} // namespace gm::hud
