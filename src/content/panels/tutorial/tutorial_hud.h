#pragma once

namespace gm {

// "tutorial_HUD": the first level's hints and the offer to skip the tutorial.
void RegisterTutorialHud();
// The map's and the garage's hints, "Tutorial/..." by their steps.
void RegisterTutorialHints();
// "Panels/UI_Cinema", the cinema panel that the map hosts.
void RegisterCinemaPanel();

} // namespace gm
