/*
 * Builds a small yard for trying out rendering, physics and input together, and registers it as a
 * scene. The probe links the parts: it gets the crate's body and the button's caption, and the
 * button calls it when pressed. It therefore has to exist before the screen is built.
 */
#include "content/scenes/window_test.h"

#include "content/effects/effects.h"
#include "content/kit/ui/buttons.h"
#include "content/scenes/proving_ground.h"
#include "content/scenes/sun.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/debug/window_probe.h"
#include "gameplay/game/layers.h"

namespace gm {
namespace {

constexpr float kYardSide = 24;
constexpr Color kYard = Color::Hex(0x8FD43F), kCrate = Color::Hex(0xFFC81F), kPost = Color::Hex(0xF23D3D);

// The shape may be shared with other renderers, so the colour and outline go into a copy of its
// vertices.
MeshPtr Painted(const MeshPtr& shape, Color color, float outline) {
    Mesh mesh = *shape;
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Color = color;
        vertex.Outline = outline;
    }
    return Share(std::move(mesh));
}

Node& AddBlock(Node& parent, std::string name, Vec3 middle, Vec3 size, Color color, float outline = 1) {
    Node& node = parent.AddChild(std::move(name), middle);
    // The size goes on a child, so the node itself keeps a scale of one and what is added to it
    // isn't stretched.
    node.AddChild("look").SetLocalScale(size);
    node.FindChild("look")->Add<MeshRenderer>(Painted(meshes::Cube(), color, outline));
    return node;
}

void AddYard(Node& root) {
    Node& ground = proving_ground::AddGround(root, kYardSide);
    AddBlock(ground, "lawn", {0, -0.5f, 0}, {kYardSide, 1, kYardSide}, kYard, 0);
    AddBlock(root, "post", {-4, 1.5f, 3}, {1, 3, 1}, kPost).Add<BoxCollider>();
    // Comes before the crate is added, so the body that has to move isn't under the root yet.
    MarkStatic(root);
}

RigidBody& AddCrate(Node& root) {
    // With sides of 1.5 and its middle at 0.75, the crate stands right on the lawn, whose top is
    // at 0.
    Node& crate = AddBlock(root, "crate", {0, 0.75f, 0}, Vec3::One * 1.5f, kCrate);
    crate.SetLayer(Layers::kDestructible);
    crate.Add<BoxCollider>(Vec3::One * 1.5f).SetRounding(0.1f);
    auto& body = crate.Add<RigidBody>(10.f);
    body.Drag = 2;
    return body;
}

void AddCamera(Node& root) {
    // From 11 up and 40 degrees down, the view meets the ground 11 / tan 40 = 13.1 ahead, at z =
    // 1.1, a little behind the crate's middle.
    Node& eye = root.AddChild("camera", Vec3{0, 11, -12});
    eye.SetLocalEuler({40, 0, 0});
    eye.Add<Camera>().FieldOfView = 45;
}

void AddScreen(Node& root, WindowProbe& probe) {
    const ui::Element screen = ui::Screen(root.AddChild("screen"));
    ui::Value(screen, "WINDOW TEST", ui::text::Gold(56)).At(anchor::kTop, 0, -30);
    const ui::ButtonElement button = ui::BlankButton(screen, ui::Role::Go).Named("press").At(anchor::kBottom, 0, 40);
    probe.Caption = ui::Value(button.Content, "PRESS ME", ui::text::White(36));
    button.Calling(probe, &WindowProbe::Pressed);
}

void BuildWindowTest(Node& root) {
    root.AddChild("environment").Add<Environment>();
    AddSun(root, "Directional Light", {50, 35, 0});
    AddYard(root);
    AddCamera(root);
    effects::Burning(root.AddChild("fire", Vec3{4, 0, 3}));

    auto& probe = root.AddChild("probe").Add<WindowProbe>();
    probe.Body = AddCrate(root);
    AddScreen(root, probe);
}

} // namespace

void RegisterWindowTest() {
    Scenes::Register("Window_TEST", BuildWindowTest);
}

} // namespace gm
