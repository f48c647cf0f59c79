/*
 * Places and turns a level bar after the frame's ordinary updates.
 */
#include "gameplay/hud/bar_system.h"

#include "engine/render/camera.h"

namespace gm {

void BarSystem::SetProcBarValue(float value) {
    ProgressBar->SetLocalScale({Clamp01(value), 1, 1});
}

void BarSystem::OnLateFrame() {
    if (GlobalPosition)
        node().SetPosition(node().Parent()->Position() + OffsetGlobalPos);

    // Turning comes after the move, because LookAt aims from the position the bar then has.
    if (!IsLookAtTarget) {
        Child->SetLocalRotation(ChildRotation);
        node().SetEuler({0, 180, 0});
    } else if (const Camera* camera = Camera::Main()) {
        node().LookAt(camera->node().Position());
    }
}

} // namespace gm
