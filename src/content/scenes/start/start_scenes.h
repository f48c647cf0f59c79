#pragma once

namespace gm {

// The first scene, "Splash" and the loading screen.
void RegisterStartScenes();

} // namespace gm
