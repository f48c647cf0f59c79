// The renderer's own features, shown on plain shapes.

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_effect.h"
#include "engine/render/snapshot.h"
#include "lab/gallery/exhibit.h"

namespace gm::lab {
namespace {

constexpr Color kGrass = Color::Hex(0x8FD43F), kRed = Color::Hex(0xF23D3D), kYellow = Color::Hex(0xFFC81F),
                kGreen = Color::Hex(0x19C060), kBlue = Color::Hex(0x63D6FF), kViolet = Color::Hex(0x8D3DF0);

// Paints a copy, since the shape comes in as a shared mesh that others may be using. Colour,
// outline and gloss are written into every vertex, so one material can serve shapes of many
// colours.
MeshPtr Painted(const MeshPtr& shape, Color color, float outline = 1, float gloss = 1) {
    Mesh mesh = *shape;
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Color = color;
        vertex.Outline = outline;
        vertex.Gloss = gloss;
    }
    return Share(std::move(mesh));
}

// Hands back the renderer so that callers can go on to set its flash, tint or material. Without a
// material the pointer passed on is empty.
MeshRenderer& Place(Node& parent, MeshPtr mesh, Vec3 position, Vec3 size = {2, 2, 2}, MaterialPtr material = {}) {
    Node& node = parent.AddChild("shape", position);
    node.SetLocalScale(size);
    return node.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

// Adding the row, i / 8, shifts the pattern by one in each row. Without it the even width would
// start every row alike and give stripes: pixels 7 and 8 are both violet, which puts the second
// row out of step with the first. The single red pixel at index 0 shows which way round the
// texture lies, and Smooth is off to keep the squares sharp.
TexturePtr Checkers() {
    Image image(8, 8);
    for (int i = 0; i < 64; ++i)
        image.Pixels[i] = Pixel::From(i == 0 ? kRed : (i + i / 8) % 2 ? kViolet : Color::White);
    return Texture::FromImage(image, {.Repeat = true, .Smooth = false});
}

// Called for the scene itself and again as the builder of a snapshot in BuildSpecials, so it must
// put everything under the root it is given and touch nothing else.
void BuildSolids(Node& root) {
    Place(root, Painted(meshes::Sphere(), kRed), {-6, 1, 3});
    Place(root, Painted(meshes::Cube(), kYellow), {-3, 1, 3}).node().SetEuler({0, 30, 0});
    // The negative x mirrors the sphere, which reverses the winding of its triangles; a slip in
    // culling or normals under mirrored scales would show here.
    Place(root, Painted(meshes::Sphere(), kGreen), {0, 2, 3}, {-2, 3, 2});
    Place(root, Painted(meshes::Sphere(), kViolet), {3, 1, 3}).Flash = Color::White.WithAlpha(0.7f);
    Place(root, Painted(meshes::Sphere(), kRed), {6, 1, 3}).Tint.a = 0.6f;
}

void BuildSpecials(Node& root) {
    Place(root, meshes::Sphere(), {-6, 1, -2}, {2, 2, 2}, Material::WithShader(shaders::kShield, kBlue));
    // The same shield as the one before it but for damageRate, so both states stand side by side
    // in a single shot.
    Place(root, meshes::Sphere(), {-3.6f, 1, -2}, {2, 2, 2}, Material::WithShader(shaders::kShield, kBlue))
        .OwnMaterial()
        .SetFloat("damageRate", 0.8f);
    Place(root, meshes::Quad(), {-1.2f, 1, -2}, {2, 2, 2}, Material::WithShader(shaders::kRadialArc, kYellow))
        .OwnMaterial()
        .SetFloat("_Arc2", 120);
    Place(root, Painted(meshes::Cube(), Color::White), {1.4f, 1, -2}).OwnMaterial().Texture = Checkers();
    Place(root, meshes::Sphere(), {4, 1, -2}, {2, 2, 2}, Material::Unlit(kRed, Blend::Additive));
    // The solids once more, rendered to a texture from another yaw and shown on an alpha-blended
    // quad.
    const TexturePtr icon = SnapshotTexture(BuildSolids, {.Yaw = 75});
    Place(root, meshes::Quad(), {6.3f, 1, -2}, {2, 2, 2}, Material::Unlit(Color::White, Blend::Alpha, icon));
}

// One scene serves four shots, and each step builds on what the last one left, so the order of the
// blocks decides what a picture holds.
void ShowRendering(Studio& studio) {
    Node& root = Node::Create("shapes");
    Place(root, Painted(meshes::Cube(), kGrass, 0, 0), {0, -0.5f, 0}, {60, 1, 40});
    BuildSolids(root);
    BuildSpecials(root);
    MarkStatic(root);
    Node& eye = Node::Create("camera");
    eye.SetPose({0, 6, -13}, Quat::Euler(11, 0, 0));
    eye.Add<Camera>().FieldOfView = 50;
    Atmosphere& air = Environment::Current();
    air.Fog = {.Start = 15, .End = 45, .Density = 0.68f};
    studio.Shot("rendering/day");

    auto& motionBlur = eye.Add<MotionBlurEffect>();
    studio.Shot("rendering/motion_blur");
    // Switched off before the next shot, or the space and blur pictures would carry motion blur as
    // well.
    motionBlur.SetEnabled(false);

    // Air is a reference to the current environment, so this replaces all of it, where the day set
    // the fog alone. Whatever is not named here goes back to its default, the day's fog included.
    air = {.Sky = Sky::Space(), .Pool = {.InnerRadius = 4, .OuterRadius = 9}};
    Node& lamp = Node::Create("lamp");
    lamp.SetPose({-4, 8, 0}, Quat::Euler(90, 0, 0));
    lamp.Add<Light>().Type = LightType::Spot;
    studio.Shot("rendering/space");

    // Added last, over the space scene and its lamp, so nothing has to turn it off again.
    eye.Add<BlurEffect>().Radius = 5;
    studio.Shot("rendering/blur");
}

const Registered<Exhibit> kRendering("rendering", {ShowRendering});

} // namespace
} // namespace gm::lab
