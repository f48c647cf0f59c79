/*
 * Builds small scenes in front of the fixture's camera, draws them and compares single pixels with
 * expected colours. A test places its things, changes a setting, calls Draw, then reads the result
 * with At, which takes a world position, or straight from the picture by pixel. Blue is the empty
 * background, so expecting it means that nothing was drawn there. Changes show only after another
 * Draw.
 */
#include "engine/render/debug_lines.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/render_test.h"

namespace gm {
namespace {

using Drawing = RenderTest;

MeshPtr OutlinedBall() {
    // A copy, because the sphere is shared and the outline weights must not reach its other users.
    Mesh ball = *meshes::Sphere();
    for (Vertex& vertex : ball.Vertices)
        vertex.Outline = 1;
    return Share(ball);
}

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysAtAnyRenderSize) {
    PutSquare({4, 3, 0}, Material::Unlit(kRed));
    PutSquare({-4, -3, 0}, Material::Unlit(kGreen)).node().SetEuler({0, 180, 0}); // shows its back
    for (const int height : {120, 70}) {
        Screen::SetResolution(height * 4 / 3, height);
        Draw();
        // A fixed pixel, the same for both sizes: at height 70 the render is only 93 wide, so
        // column 120 exists only because the picture keeps the window's size.
        EXPECT_THAT(picture.At(120, 30).ToColor(), IsColor(kRed));
        EXPECT_THAT(At({4, 3, 0}), IsColor(kRed));
        EXPECT_THAT(At({-4, -3, 0}), IsColor(kBlue));
    }
}

TEST_F(Drawing, OutlinesSurroundMirroredModelsTooAndCanBeSwitchedOff) {
    Environment::Current().OutlineWidth = 24; // 4 pixels of this small picture
    MeshRenderer& ball = Put(OutlinedBall(), {}, {4, 4, 4}, Material::Unlit(kRed));
    // A negative scale on one axis turns the triangles' winding round, which would swap front and
    // back faces if drawing ignored it.
    for (const float mirror : {1.f, -1.f}) {
        ball.node().SetLocalScale({4 * mirror, 4, 4});
        Draw();
        EXPECT_THAT(At({0, 0, 0}), IsColor(kRed));
        // The ball's edge is at 2, half its scale, so 2.25 lies in the outline and 2.8 beyond it.
        // Low blue rules out the background.
        EXPECT_LT(At({2.25f, 0, 0}).b, 0.3f);
        EXPECT_THAT(At({2.8f, 0, 0}), IsColor(kBlue));
    }
    Quality::Current().Outlines = false;
    Draw();
    EXPECT_THAT(At({2.25f, 0, 0}), IsColor(kBlue));
}

TEST_F(Drawing, SomethingOutOfViewCastsItsShadowIntoItUnlessSwitchedOff) {
    MeshRenderer& wall = Put(meshes::Quad(), {}, {30, 30, 1});
    MeshRenderer& caster = Put(meshes::Sphere(), {-9, 0, -9}, {3, 3, 3});
    caster.SetStatic(true);
    Node& sun = Node::Create("sun");
    // Turned 45 degrees, the light travels equally along x and z, so the caster at (-9, 0, -9)
    // shades the wall's origin, while (5, 4, 0) stays lit for comparison.
    sun.SetEuler({0, 45, 0});
    sun.Add<Light>();
    const auto isShaded = [&] {
        Draw();
        return At({0, 0, 0}).r < At({5, 4, 0}).r - 0.2f;
    };
    EXPECT_TRUE(isShaded());

    // Each switch is put back before the next is tried, so that only one can explain a missing
    // shadow.
    wall.ReceiveShadows = false;
    EXPECT_FALSE(isShaded());
    wall.ReceiveShadows = true;
    caster.Shadows = ShadowCasting::Off;
    EXPECT_FALSE(isShaded());
    caster.Shadows = ShadowCasting::On;
    Quality::Current().Level = 0;
    EXPECT_FALSE(isShaded());
}

TEST_F(Drawing, BlendedSurfacesGoByOrderThenFromFarToNear) {
    PutSquare({0, 0, -1}, Material::Unlit(kRed.WithAlpha(0.5f), Blend::Alpha));
    MeshRenderer& far = PutSquare({0, 0, 1}, Material::Unlit(kGreen, Blend::Alpha));
    PutSquare({4, 0, 0}, Material::Unlit(kRed, Blend::Additive));
    Draw();
    // The nearer red was added first, yet must go on last: half red over full green gives (0.5,
    // 0.5, 0).
    EXPECT_THAT(At({}), IsColor(Color{0.5f, 0.5f, 0}));
    EXPECT_THAT(At({4, 0, 0}), IsColor(Color{1, 0, 1}));

    far.OwnMaterial().Order = 1;
    Draw();
    EXPECT_THAT(At({}), IsColor(kGreen));
}

TEST_F(Drawing, EachCopyKeepsItsOwnLook) {
    const MaterialPtr shared = Material::Unlit(kRed);
    PutSquare({-6, 0, 0}, shared).Tint.a = 0.5f;
    PutSquare({-3, 0, 0}, shared).Flash = Color::White;
    PutSquare({0, 0, 0}, shared).OwnMaterial().Color = kGreen;
    PutSquare({3, 0, 0}, shared);
    const MaterialPtr arc = Material::WithShader(shaders::kRadialArc, kRed);
    PutSquare({0, 3, 0}, arc).OwnMaterial().SetFloat("_Arc2", 180);
    PutSquare({3, 3, 0}, arc);
    Draw();
    EXPECT_THAT(At({-6, 0, 0}), IsColor(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At({-3, 0, 0}), IsColor(Color::White));
    EXPECT_THAT(At({0, 0, 0}), IsColor(kGreen));
    EXPECT_THAT(At({3, 0, 0}), IsColor(kRed));
    EXPECT_THAT(At({0.5f, 3, 0}), IsColor(kRed));
    // An arc of 180 leaves the left half empty; the neighbour sharing the material stays whole.
    EXPECT_THAT(At({-0.5f, 3, 0}), IsColor(kBlue));
    EXPECT_THAT(At({2.5f, 3, 0}), IsColor(kRed));
}

TEST_F(Drawing, SectionsTakeTheirMaterialsAndBonesTheirNodes) {
    Mesh mesh = *meshes::Quad();
    mesh.BeginSection();
    mesh.Append(*meshes::Quad());
    // Skips the first quad's four vertices, which stay on bone 0.
    for (Vertex& vertex : std::span(mesh.Vertices).subspan(4))
        vertex.Bone = 1;
    Node& model = Node::Create("model");
    auto& renderer = model.Add<SkinnedMeshRenderer>(Share(mesh));
    renderer.SetMaterials({Material::Unlit(kRed), Material::Unlit(kGreen)});
    renderer.Bones = {model, model.AddChild("jaw", Vec3{3, 0, 0})};
    Draw();
    EXPECT_THAT(At({0, 0, 0}), IsColor(kRed));
    EXPECT_THAT(At({3, 0, 0}), IsColor(kGreen));

    renderer.Bones[1]->SetActive(false);
    Draw();
    EXPECT_THAT(At({3, 0, 0}), IsColor(kBlue));
}

TEST_F(Drawing, SceneryIsMergedAndCulledAndFollowsItsNodesLives) {
    Quality::Current().Level = 0;
    RefList<MeshRenderer> boxes;
    for (int i = -200; i <= 200; ++i) {
        boxes.emplace_back(Put(meshes::Cube(), {2.f * i, 0, 0}, Vec3::One, Material::Unlit(i % 2 ? kRed : kGreen)));
        boxes.back()->SetStatic(true);
    }
    Draw();
    const RenderStats stats = Graphics::Current().LastFrame();
    EXPECT_EQ(stats.DrawCalls, 2); // the boxes, and the copy to the window
    // Nine boxes in view, each showing at most two faces of two triangles, and one triangle for
    // the copy.
    EXPECT_LE(stats.Triangles, 9 * 4 + 1);

    // Box n stands at x = 2 * (n - 200), so these three leave gaps at 0, 2 and 4, and the red box
    // 203 at 6 must survive.
    boxes[200]->node().DestroyNow();
    boxes[201]->SetEnabled(false);
    boxes[202]->node().SetLocalScale(0);
    Draw();
    for (const float x : {0.f, 2.f, 4.f})
        EXPECT_THAT(At({x, 0, 0}), IsColor(kBlue));
    EXPECT_THAT(At({6, 0, 0}), IsColor(kRed));
}

TEST_F(Drawing, ImmediateLinesShowThroughThingsForOneFrame) {
    Screen::Resize(720, 720);
    PutSquare({0, 0, -3}, Material::Unlit(kRed));
    DebugLines::Line({-5, 0, 0}, {5, 0, 0}, kGreen);
    Draw();
    EXPECT_THAT(At({}), IsColor(kGreen));
    RunFrames();
    Draw();
    EXPECT_THAT(At({}), IsColor(kRed));
}

} // namespace
} // namespace gm
