#pragma once

namespace gm {

// "tutorial_HUD": the first level's hints and the offer to skip the tutorial.
void RegisterTutorialHud();

} // namespace gm
