/*
 * Remembers the WorldPointer enabled last and casts a ray from the camera beside it to find the
 * node under a window pixel.
 */
#include "engine/ui/world_pointer.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace gm {
namespace {

Ref<WorldPointer> g_latest;

} // namespace

void WorldPointer::OnEnable() {
    // The latest one wins. When it goes, an earlier one takes over only by being enabled again.
    g_latest = this;
}

Ref<Node> WorldPointer::Pick(Vec2 pixels) {
    const Ref<Camera> camera = g_latest && g_latest->IsLive() ? g_latest->node().Get<Camera>() : nullptr;
    if (!camera || !camera->IsLive())
        return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(pixels), camera->Far, g_latest->Layers);
    return hit ? Ref<Node>(hit->Other->node()) : nullptr;
}

} // namespace gm
