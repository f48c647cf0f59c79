#include "content/scenes/map/planet_framing.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/interface.h"

namespace gm {
namespace {

constexpr float kBottomMargin = 14; // interface units kept clear under the planet

} // namespace

void PlanetFraming::OnLateFrame() {
    const Ref<Camera> camera = node().Get<Camera>();
    if (!camera)
        return;
    // The interface keeps its 1280 x 720 frame and grows along the screen's longer side.
    const Vec2 screen = Interface::ScreenSize();
    if (screen.x <= 0 || screen.y <= 0)
        return;
    const Vec2 reference{1280, 720};
    const Vec2 canvas = screen / std::min(screen.x / reference.x, screen.y / reference.y);
    const float radius = std::min({LargestRadius, (Right - Left) / 2, (canvas.y - Top - kBottomMargin) / 2});
    const Vec2 middle{(Left + Right) / 2, Top + (canvas.y - Top) / 2};

    // Angles as the camera sees them: half the screen's height is half the field of view.
    const float unit = std::tan(camera->FieldOfView / 2 * kDegToRad) / (canvas.y / 2);
    const float seen = std::atan(radius * unit);
    const float distance = PlanetRadius / std::sin(seen);
    const float yaw = std::atan((middle.x - canvas.x / 2) * unit) * kRadToDeg;
    const float pitch = std::atan((middle.y - canvas.y / 2) * unit) * kRadToDeg;
    // Turning the camera one way slides the planet the other way across the screen.
    node().SetLocalRotation(Quat::Euler(-pitch, -yaw, 0));
    node().SetLocalPosition({0, 0, -distance});
}

} // namespace gm
