// Textures, render targets, snapshots and screen effects.

#include "engine/core/assets.h"
#include "engine/render/debug_gui.h"
#include "engine/render/environment.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/program.h"
#include "engine/render/render_test.h"
#include "engine/render/screen_effect.h"
#include "engine/render/snapshot.h"
#include "engine/scene/scenes.h"
#include "engine/ui/draw/bold_outline.h"

namespace gm {
namespace {

using Pictures = RenderTest;

// A red ball above a green one.
void BuildTrafficLight(Node& root) {
    root.AddChild("top", Vec3{0, 0.5f, 0}).Add<MeshRenderer>(meshes::Sphere(), Material::Unlit({1, 0, 0}));
    root.AddChild("bottom", Vec3{0, -0.5f, 0}).Add<MeshRenderer>(meshes::Sphere(), Material::Unlit({0, 1, 0}));
    Node& hidden = root.AddChild("hidden", Vec3{0, 30, 0});
    hidden.Add<MeshRenderer>(meshes::Cube());
    hidden.SetActive(false);
}

TEST_F(Pictures, ASnapshotFramesItsSubjectAloneUprightAndOnNothing) {
    Put(meshes::Cube(), {}, {1.5f, 1.5f, 1.5f});
    Node& subject = Node::Create("subject");
    subject.SetActive(false);
    BuildTrafficLight(subject);
    const Image icon = Snapshot(subject, {.Width = 40, .Height = 40, .Pitch = 0, .Fill = 0.8f});

    EXPECT_EQ(icon.At(20, 6), Pixel::From(kRed));
    EXPECT_EQ(icon.At(20, 33), Pixel::From(kGreen));
    EXPECT_EQ(icon.At(20, 2).a, 0);
    EXPECT_EQ(icon.At(5, 20).a, 0);
    for (const Pixel pixel : std::span(icon.Pixels).first(15 * 40))
        EXPECT_TRUE(pixel.a == 0 || pixel.r > 245) << "edges keep their colour";
}

TEST_F(Pictures, AnIconMadeInMidFrameDisturbsNeitherThePictureNorTheGame) {
    const TexturePtr icon = SnapshotTexture(
        [](Node& root) {
            Random().Value();
            BuildTrafficLight(root);
        },
        {.Width = 32, .Height = 32});
    PutSquare({4, 0, 0}, Material::Unlit(kGreen));
    PutSquare({}, Material::Unlit(Color::White, Blend::Alpha, icon));
    RandomStream untouched = Random();
    Draw();
    EXPECT_THAT(At({0, 0.5f, 0}), IsColor(kRed));
    EXPECT_THAT(At({4, 0, 0}), IsColor(kGreen));
    EXPECT_EQ(Random().NextBits(), untouched.NextBits());
    EXPECT_EQ(FindComponents<MeshRenderer>(Include::Inactive).size(), 2u);
}

TEST_F(Pictures, ATextureShowsItsChangesAndOutlivesTheWindow) {
    const TexturePtr texture = Texture::FromImage(Image(2, 2, Pixel::From(kRed)), {.Smooth = false});
    PutSquare({}, Material::Unlit(Color::White, Blend::Opaque, texture));
    Draw();
    texture->Update(1, 1, Image(1, 1, Pixel::From(kGreen)));
    Draw();
    EXPECT_THAT(At({0.5f, -0.5f, 0}), IsColor(kGreen));
    EXPECT_THAT(At({0.5f, 0.5f, 0}), IsColor(kRed));

    Restart();
    Node::Create("camera").Add<Camera>();
    PutSquare({0, 0, 1}, Material::Unlit(Color::White, Blend::Opaque, texture));
    EXPECT_EQ(Graphics::Current().Capture().At(100, 80), Pixel::From(kGreen));
}

// An atlas's page: patches made before and after it reached the card all show, and reading it reads them back.
TEST_F(Pictures, ABlankTextureShowsEveryPatchOnceTheCardHoldsIt) {
    const TexturePtr page = Texture::Blank(2, 2, Pixel::From(kRed));
    page->Update(0, 0, Image(1, 1, Pixel::From(kGreen)));
    PutSquare({}, Material::Unlit(Color::White, Blend::Opaque, page));
    Draw();
    page->Update(1, 1, Image(1, 1, Pixel::From(kBlue)));
    page->Update(1, 0, Image(1, 1, Pixel::From(kGreen)));
    Draw();
    EXPECT_THAT(At({-0.8f, 0.8f, 0}), IsColor(kGreen)); // near the corners, where smoothing keeps to one texel
    EXPECT_THAT(At({0.8f, -0.8f, 0}), IsColor(kBlue));
    EXPECT_THAT(At({-0.8f, -0.8f, 0}), IsColor(kRed));
    EXPECT_EQ(page->Pixels().At(1, 1), Pixel::From(kBlue));
    EXPECT_EQ(page->Pixels().At(1, 0), Pixel::From(kGreen));
    EXPECT_THROW(page->Update(2, 0, Image(1, 1)), std::out_of_range);
}

// Once drawn it keeps no copy of its own, yet it can still be read and drawn after the window has gone.
TEST_F(Pictures, ALazyTextureLetsGoOfItsPixelsAndProducesThemAgain) {
    int produced = 0;
    const TexturePtr texture = Texture::Lazy(2, 2,
                                             [&produced] {
                                                 ++produced;
                                                 return Image(2, 2, Pixel::From(kGreen));
                                             },
                                             {.Smooth = false});
    PutSquare({}, Material::Unlit(Color::White, Blend::Opaque, texture));
    Draw();
    Draw();
    EXPECT_EQ(produced, 1);
    EXPECT_THAT(At({}), IsColor(kGreen));
    EXPECT_EQ(texture->Pixels().At(1, 1), Pixel::From(kGreen));
    EXPECT_EQ(produced, 2);

    Restart();
    Node::Create("camera").Add<Camera>();
    PutSquare({0, 0, 1}, Material::Unlit(Color::White, Blend::Opaque, texture));
    EXPECT_EQ(Graphics::Current().Capture().At(100, 80), Pixel::From(kGreen));
}

// A bold copy is made from the other's pixels, which neither keeps: an icon shown small is not held twice.
TEST_F(Pictures, ABoldCopyOfALazyTextureLeavesItHoldingNoPixels) {
    int produced = 0;
    const TexturePtr texture = Texture::Lazy(8, 8, [&produced] {
        ++produced;
        Image image(8, 8, Pixel::From(Color::Clear));
        image.Draw(Image(4, 4, Pixel::From(kGreen)), 2, 2);
        return image;
    });
    const TexturePtr bold = WithBoldOutline(texture, kRed);
    EXPECT_EQ(bold->Pixels().At(3, 3), Pixel::From(kGreen));
    EXPECT_EQ(produced, 1);
    texture->Pixels();
    EXPECT_EQ(produced, 2) << "the copy's source kept its pixels";
}

// The developer overlay is in every session, locked away: while it shows nothing, it sends the card nothing.
TEST_F(Pictures, ADeveloperToolShowingNothingCompilesNothing) {
    struct Tool : GuiComponent {
        void OnGui(Gui& gui) override {
            if (Shown)
                gui.Box({0, 0, 160, 60});
        }
        bool Shown = false;
    };
    auto& tool = Node::Create("tool").Add<Tool>();
    RunFrames(1);
    Draw();
    const size_t programs = gpu::CompiledProgramCount();
    const Pixel background = picture.At(80, 20);
    tool.Shown = true;
    RunFrames(1);
    Draw();
    EXPECT_EQ(gpu::CompiledProgramCount(), programs + 1);
    EXPECT_NE(picture.At(80, 20), background);
}

// Scenery that would hide the point kept in sight fades before it, evenly, pixel by pixel, to a ghost; other surfaces,
// and the same scenery once nothing is kept in sight, stay whole. So it is at the lowest setting too, which draws a
// level at a share of the window's size with no outlines, no shadows and no smoothed edges.
TEST_F(Pictures, SeeThroughSceneryFadesBeforeThePointKeptInSight) {
    const MaterialPtr seeThrough = Material::Toon(kRed);
    seeThrough->SeeThrough = true;
    PutSquare({-2.5f, 0, 0}, seeThrough);
    PutSquare({2.5f, 0, 0}, Material::Toon(kRed));
    Put(meshes::Quad(), {0, 0, 5}, {12, 6, 1}, Material::Unlit(kGreen));
    // Four pixels on end: a stipple would leave some of them red.
    const auto count = [this](float x, auto isWanted) {
        int wanted = 0;
        for (const float dx : {0.f, 0.1f, 0.2f, 0.3f}) {
            for (const float dy : {0.f, 0.1f, 0.2f, 0.3f})
                wanted += isWanted(At({x + dx, dy, 0}));
        }
        return wanted;
    };
    const auto throughToGreen = [](Color color) { return color.g > 0.5f; };
    const auto ghostOfRed = [](Color color) { return color.r > 0.04f && color.g > 0.5f; };
    for (const bool lowest : {false, true}) {
        SCOPED_TRACE(lowest ? "lowest setting" : "default setting");
        if (lowest) {
            Quality::Current() = {.Level = 0, .Outlines = false, .Antialiasing = false};
            Screen::SetResolution(int(float(Screen::Width()) / 1.7f), int(float(Screen::Height()) / 1.7f));
        }
        Atmosphere& air = Environment::Current();
        air.KeptInSightRadius = 4;
        air.KeptInSight = {-3.75f, 0, 5}; // behind the see-through square, as the eye sees it
        Draw();
        EXPECT_EQ(count(-2.5f, throughToGreen), 16);
        EXPECT_EQ(count(-2.5f, ghostOfRed), 16);
        // Just behind it, as a car under its tree's canopy is, a unit and a half down the camera's way.
        const Vec3 square{-2.5f, 0, 0};
        air.KeptInSight = square + (square - eye.node().Position()).Normalized() * 1.4f;
        Draw();
        EXPECT_EQ(count(-2.5f, throughToGreen), 16) << "a canopy over the car";
        air.KeptInSight = {3.75f, 0, 5}; // behind the plain one
        Draw();
        EXPECT_EQ(count(2.5f, throughToGreen), 0);
        air.KeptInSightRadius = 0;
        Draw();
        EXPECT_EQ(count(-2.5f, throughToGreen), 0);
    }
}

// At a render size that asks for speed a far model draws its coarse form; near, or at full size, it keeps its detail.
TEST_F(Pictures, AFarModelFoldsItsDetailsOnlyWhenSpeedIsAskedFor) {
    MeshRenderer& ball = Put(meshes::Sphere(), {0, 0, 60}, Vec3::One, Material::Toon(kRed));
    const auto triangles = [this](int height) {
        Screen::SetResolution(Screen::Width() * height / Screen::Height(), height);
        Draw();
        return Graphics::Current().LastFrame().Triangles;
    };
    const size_t fine = triangles(120);
    EXPECT_LT(triangles(60), fine * 2 / 3);
    ball.node().SetPosition({0, 0, -8.5f});
    EXPECT_GT(triangles(60), fine * 2 / 3);
}

// At the lowest setting the window may show the world a frame late, but a picture read back never does.
TEST_F(Pictures, APictureReadBackShowsTheLatestWorldAtTheLowestSetting) {
    Screen::SetResolution(80, 60);
    MeshRenderer& square = PutSquare({-4, 0, 0}, Material::Unlit(kRed));
    for (int frame = 0; frame < 3; ++frame)
        Graphics::Current().DrawFrame();
    square.node().SetPosition({4, 0, 0});
    Draw();
    EXPECT_THAT(At({4, 0, 0}), IsColor(kRed));
    EXPECT_THAT(At({-4, 0, 0}), IsColor(kBlue));
}

TEST_F(Pictures, ACameraDrawsItsLayersIntoATarget) {
    constexpr int kLayer = 5;
    Node& subject = Node::Create("subject");
    BuildTrafficLight(subject);
    subject.SetPosition({0, 0, -3});
    subject.SetLayerWithChildren(kLayer);
    eye.CullingMask = ~(1u << kLayer);

    auto& second = Node::Create("second").Add<Camera>();
    second.node().SetPosition({0, 0, -5});
    second.CullingMask = 1u << kLayer;
    second.Target = Texture::RenderTarget(8, 8);
    second.Target->Resize(32, 32);
    Put(meshes::Quad(), {4, 0, 0}, {4, 4, 4}, Material::Unlit(Color::White, Blend::Opaque, second.Target));
    Draw();
    EXPECT_THAT(At({4, 1, 0}), IsColor(kRed));
    EXPECT_THAT(At({4, -1, 0}), IsColor(kGreen));
    EXPECT_THAT(At({0, 0.5f, 0}), IsColor(kBlue));
}

// A studio camera draws its own stage over the scene's picture, in its own light, and is never the main camera.
TEST_F(Pictures, AStudioCameraDrawsItsStageOverTheSceneInItsOwnLight) {
    constexpr Vec3 kStage{1000, 0, 0};
    Environment& air = Node::Create("air").Add<Environment>();
    air.Pool = {.Center = {}, .InnerRadius = 1, .OuterRadius = 2, .Outside = {0.2f, 0.2f, 0.2f, 1}};
    auto& studio = Node::Create("studio").Add<Camera>();
    studio.node().SetPosition(kStage + Vec3{0, 0, -10});
    studio.FieldOfView = eye.FieldOfView;
    studio.Depth = 1;
    studio.Clear = CameraClear::Depth;
    studio.Studio = Atmosphere{};
    Put(meshes::Quad(), kStage, {2, 2, 2}).Tint = Color::White;
    eye.SetEnabled(false);
    eye.SetEnabled(true); // now after the studio in the scene's list
    EXPECT_EQ(Camera::Main(), &eye);

    Draw();
    const Color lit = picture.At(80, 60).ToColor();
    EXPECT_GT(lit.r, 0.6f) << "the stage, in the middle of the picture";
    EXPECT_THAT(picture.At(2, 2).ToColor(), IsColor(kBlue)) << "the scene's picture around it";
    studio.Studio.reset();
    Draw();
    EXPECT_LT(picture.At(80, 60).ToColor().r, lit.r * 0.5f) << "in the scene's air it lies in the dim outside the pool";
}

TEST_F(Pictures, BlurSpreadsColourOnlyWhileEnabled) {
    PutSquare({}, Material::Unlit(kRed));
    auto& blur = eye.node().Add<BlurEffect>();
    blur.Radius = 4;
    Draw();
    EXPECT_GT(At({1.2f, 0, 0}).r, 0.1f);
    EXPECT_GT(At({0, 1.2f, 0}).r, 0.1f);
    blur.SetEnabled(false);
    Draw();
    EXPECT_THAT(At({1.2f, 0, 0}), IsColor(kBlue));
}

// The game compiles a shader when it is first needed, which may be deep in a level.
TEST_F(Pictures, AProgramIsLetGoOnlyAfterARoundWithoutItAndIsCompiledAgainWhenWanted) {
    PutSquare({}, Material::Unlit(kRed));
    Draw();
    const size_t drawing = gpu::CompiledProgramCount();
    gpu::Program::Use("surface.vert", "unlit.frag", "TEXTURED FOG");
    gpu::ForgetProgramsUnusedThisRound();
    EXPECT_EQ(gpu::CompiledProgramCount(), drawing + 1) << "used since the last call";

    Draw();
    gpu::ForgetProgramsUnusedThisRound();
    EXPECT_EQ(gpu::CompiledProgramCount(), drawing);
    Draw();
    EXPECT_THAT(At({}), IsColor(kRed));

    gpu::ForgetProgramsUnusedThisRound();
    gpu::ForgetProgramsUnusedThisRound();
    EXPECT_EQ(gpu::CompiledProgramCount(), 0u);
    Draw();
    EXPECT_THAT(At({}), IsColor(kRed)) << "compiled again";
    EXPECT_EQ(gpu::CompiledProgramCount(), drawing);
}

// A scene that replaces the others is built with none of their programs, a MiB each in software, and compiles those
// it draws with again.
TEST_F(Pictures, AReplacingSceneIsBuiltWithoutTheProgramsOfTheOneItReplaces) {
    size_t whileBuilding = 1;
    const auto build = [&whileBuilding](Node& root) {
        whileBuilding = gpu::CompiledProgramCount();
        root.AddChild("camera", Vec3{0, 0, -10}).Add<Camera>().Clear = CameraClear::Color;
        root.AddChild("square").Add<MeshRenderer>(meshes::Quad(), Material::Unlit(kRed));
    };
    const auto drawFrames = [this](int count) {
        for (int frame = 0; frame < count; ++frame) {
            RunFrames(1);
            Draw();
        }
    };
    Scenes::Register("plain", build);
    PutSquare({}, Material::Unlit(kRed));
    PutSquare({0, 0, -1}, Material::Unlit(kRed, Blend::Alpha));
    drawFrames(1);
    const size_t blendedToo = gpu::CompiledProgramCount();
    Scenes::Load("plain");
    drawFrames(1);
    EXPECT_EQ(whileBuilding, 0u);
    const size_t plain = gpu::CompiledProgramCount();
    EXPECT_GT(plain, 0u);
    EXPECT_LT(plain, blendedToo) << "the blended square's program is not made again";
    EXPECT_EQ(picture.At(80, 60), Pixel::From(kRed)); // the middle, as the scene's camera sees it
    drawFrames(40);
    EXPECT_EQ(gpu::CompiledProgramCount(), plain);
}

TEST_F(Pictures, EveryShaderCompilesWithAllFeaturesOn) {
    int count = 0;
    for (const std::string& path : Assets::List("shaders")) {
        if (!path.ends_with(".frag"))
            continue;
        const std::string file = path.substr(path.find('/') + 1);
        const std::string source = Assets::ReadText(path);
        std::string partner = ReplaceAll(file, ".frag", ".vert");
        if (!Assets::Exists("shaders/" + partner))
            partner = source.find("surface.glsl") != source.npos ? "surface.vert" : "screen.vert";
        EXPECT_NO_THROW(gpu::Program::Use(partner, file, "BLENDED TEXTURED FOG POOL SPOTS SHADOWS SEE_THROUGH"))
            << file;
        ++count;
    }
    EXPECT_GT(count, 10);
}

TEST_F(Pictures, ABrokenShaderStopsTheGameWithOneLine) {
    Assets::Overlay(FixturePath("broken_shader"));
    PutSquare({}, Material::Unlit(kRed));
    const auto oneLineNamingTheFile = AllOf(testing::HasSubstr("unlit.frag"), Not(testing::HasSubstr("\n")));
    EXPECT_THAT([&] { Draw(); }, testing::ThrowsMessage<StartupError>(oneLineNamingTheFile));
}

} // namespace
} // namespace gm
