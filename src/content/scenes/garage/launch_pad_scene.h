#pragma once

namespace gm {

// "launchPad_v1", where the rocket is rebuilt from its parts, and "launchPad_cinematic", the pad as the map's
// cinematic films it.
void RegisterLaunchPadScenes();

} // namespace gm
