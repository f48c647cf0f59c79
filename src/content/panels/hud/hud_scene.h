#pragma once

namespace gm {

// The scene "HUD_v1", which is loaded on top of every level.
void RegisterHudScene();

} // namespace gm
