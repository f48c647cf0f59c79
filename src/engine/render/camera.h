#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/environment.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace gm {

enum class CameraClear {
    Sky,
    Color,
    Depth, // keeps the picture of the cameras before it and draws on top
};

// Draws the scene from its node, looking along +Z. Enabled cameras draw by rising Depth. Screen points are window
// pixels from the bottom left, like the pointer's, whatever the render size; they work with no window too.
class Camera : public PassiveComponent {
public:
    float FieldOfView = 60; // vertical, in degrees
    bool Orthographic = false;
    float OrthographicSize = 5; // half the height seen
    float Near = 0.3f;
    float Far = 500;
    int Depth = 0;
    uint32_t CullingMask = ~0u; // a bit for each layer drawn
    CameraClear Clear = CameraClear::Sky;
    Color Background{0.14f, 0.09f, 0.26f, 1};
    TexturePtr Target; // a Texture::RenderTarget to draw into instead of the screen
    // A camera that stages a few things of its own apart from the scene (a reward turning on a stand over the
    // interface) lights them as a studio: in this air instead of the scene's, under a sun behind its own left
    // shoulder, and with none of the scene's lamps.
    std::optional<Atmosphere> Studio;

    // The enabled camera tagged "MainCamera", or else the first that draws the scene to the screen. May be null.
    static Camera* Main();

    View GetView() const;
    Ray ScreenPointToRay(Vec2 point) const;
    // z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const { return GetView().WorldToViewport(point); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 PixelSize() const;
};

} // namespace gm
