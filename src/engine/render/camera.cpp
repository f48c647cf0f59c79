/*
 * Makes a View from the node's pose and the camera's settings, and converts between pixels and
 * world points through it. Enabling adds the camera to the current RenderScene's list, which Main
 * searches, and disabling takes it out.
 */
#include "engine/render/camera.h"

#include "engine/render/pipeline/render_scene.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace gm {

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : RenderScene::Current().Cameras) {
        if (camera->node().HasTag("MainCamera"))
            return camera;
        // Only a fallback: the search goes on, as a tagged camera later in the list still wins.
        if (!first && !camera->Target && !camera->Studio)
            first = camera;
    }
    return first;
}

Vec2 Camera::PixelSize() const {
    return {static_cast<float>(Target ? Target->Width() : Screen::Width()),
            static_cast<float>(Target ? Target->Height() : Screen::Height())};
}

View Camera::GetView() const {
    const Vec2 size = PixelSize();
    return {node().Position(), node().Rotation(), FieldOfView, Orthographic, OrthographicSize, Near, Far,
            size.x / size.y};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    View view = GetView();
    view.Position = Vec3::Zero; // far from the origin, the difference of two near points would be imprecise
    const Vec2 at = point / PixelSize();
    const Vec3 offset = view.ViewportToWorld({at.x, at.y, Near});
    // The ray starts on the near plane. Perspective rays fan out from the node, so the offset is
    // also their direction; orthographic ones all run forward.
    return {node().Position() + offset, Orthographic ? view.Forward() : offset.Normalized()};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec2 size = PixelSize();
    // z is a distance, not a share of the screen, so it stays unscaled.
    return WorldToViewport(point) * Vec3{size.x, size.y, 1};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 at = point.XY() / PixelSize();
    return GetView().ViewportToWorld({at.x, at.y, point.z});
}

void Camera::OnEnable() {
    RenderScene::Current().Cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Current().Cameras, this);
}

} // namespace gm
