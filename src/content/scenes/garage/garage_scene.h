#pragma once

namespace gm {

// "garage_v5": the workshop, the turntable with the car, the camera views and every panel.
void RegisterGarageScenes();

} // namespace gm
