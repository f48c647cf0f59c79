/*
 * Gives rendering tests a small offscreen engine, a fixed camera and a way to ask which colour
 * landed at a point of the world. A test puts meshes in front of the camera, calls Draw to capture
 * a picture, then compares At with IsColor.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace gm {

// Draws for real, 160 by 120 pixels, from 10 units before the origin. A unit there is 10 pixels.
class RenderTest : public EngineTest {
protected:
    static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

    RenderTest() : EngineTest(Options()) {
        eye.node().SetPosition({0, 0, -10});
        // Half the height seen at distance 10 is 10 * 0.6 = 6 units, so 12 units fill the 120
        // rows.
        eye.FieldOfView = 2 * std::atan(0.6f) * kRadToDeg;
        eye.Clear = CameraClear::Color;
        eye.Background = kBlue;
    }

    static MeshRenderer& Put(MeshPtr mesh, Vec3 position, Vec3 size, MaterialPtr material = {}) {
        Node& node = Node::Create("shape");
        node.SetPosition(position);
        node.SetLocalScale(size);
        return node.Add<MeshRenderer>(std::move(mesh), std::move(material));
    }

    static MeshRenderer& PutSquare(Vec3 position, MaterialPtr material) {
        return Put(meshes::Quad(), position, {2, 2, 2}, std::move(material));
    }

    // At projects with the camera as it stands when asked, so moving the camera after Draw makes
    // point and picture disagree.
    void Draw() { picture = Graphics::Current().Capture(); }

    // What the last picture shows where a point of the world lies.
    Color At(Vec3 point) const {
        const Vec3 pixel = eye.WorldToScreen(point);
        // Screen y grows upwards but picture rows grow downwards: the origin lies at y 60, which
        // is row 59.
        return picture.At(ToInt(pixel.x), picture.Height - 1 - ToInt(pixel.y)).ToColor();
    }

    Camera& eye = Node::Create("camera").Add<Camera>();
    Image picture;

private:
    static EngineOptions Options() {
        EngineOptions options = RepeatableOptions(Display::Offscreen);
        options.Width = 160;
        options.Height = 120;
        return options;
    }
};

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

// Alpha is left out. A single channel may be off by about 10 steps of 255.
MATCHER_P(IsColor, expected, "") {
    return Distance(Vec3{arg.r, arg.g, arg.b}, Vec3{expected.r, expected.g, expected.b}) < 0.04f;
}

} // namespace gm
