#include "engine/render/graphics.h"

#include "engine/core/allocator.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/state.h"
#include "engine/render/overlay.h"
#include "engine/render/pipeline/render_scene.h"
#include "engine/render/pipeline/view_renderer.h"
#include "engine/render/screen_effect.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"

namespace gm {
namespace {

// By then a new scene has drawn what it shows as it opens.
constexpr int kFramesToShowWhatItDraws = 30;

constexpr float kReferenceHeight = 720; // pixels; outline widths are given for a picture this high
constexpr Color kEmptyScreen = Color::Hex(0x231742);

// Below this share of the window the player has asked for speed: in software there is no antialiasing, and the
// details of models fold away where they would cover fewer pixels than this.
constexpr float kLeastAntialiasedScale = 0.65f;
constexpr float kFoldedPixels = 6;

// Software OpenGL pays for multisampling by the triangle and by the pixel: in a dressed level at 720p, four samples
// cost as much as all the shading. So it gives that up in anything busier than a showroom and smooths the edges
// afterwards, in the copy to the window that is made anyway. The two limits lie apart, or the look would flicker.
constexpr size_t kMostMultisampledTriangles = 12000;
constexpr size_t kMultisampledAgainTriangles = 6000;

enum class EdgeSmoothing { None, Multisampling, Afterwards };

int ShadowMapSize(int pictureHeight) {
    constexpr int kStep = 256;
    return Clamp(pictureHeight * 5 / 2 / kStep * kStep, 2 * kStep, 2048);
}

bool AsksForSpeed(int pictureHeight) {
    return static_cast<float>(pictureHeight) < kLeastAntialiasedScale * static_cast<float>(Screen::Height());
}

Shot ShotOf(const Camera& camera, int pictureHeight) {
    RenderScene& scene = RenderScene::Current();
    const Quality& quality = Quality::Current();
    const bool studio = camera.Studio.has_value();
    const Atmosphere& atmosphere = studio ? *camera.Studio : Environment::Current();
    return {.Lens = camera.GetView(),
            .Air = &atmosphere,
            .Lights = studio ? std::span<const Light* const>() : std::span<const Light* const>(scene.Lights),
            .Clear = camera.Clear,
            .Background = camera.Background,
            .Layers = camera.CullingMask,
            .OutlineShare = quality.Outlines ? atmosphere.OutlineWidth / kReferenceHeight : 0,
            .ShadowMapSize = quality.Level > 0 ? ShadowMapSize(pictureHeight) : 0,
            .ShadowFloor = studio ? -kInfinity : scene.LowestScenery(),
            .FoldedPixels = AsksForSpeed(pictureHeight) ? kFoldedPixels : 0,
            .PixelsHigh = pictureHeight};
}

void ApplyEffects(const Camera& camera, SceneTarget& target, bool thoseReadingDepth) {
    const Node& node = camera.node();
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* effect = dynamic_cast<ScreenEffect*>(&node.ComponentAt(i));
        if (effect && effect->IsLive() && effect->ReadsDepth == thoseReadingDepth)
            target.Apply(*effect, {camera.Near, camera.Far});
    }
}

} // namespace

struct Graphics::Pipeline {
    void Collect(const Camera& camera, int pictureHeight);
    void DrawCollected(const Camera& camera, SceneTarget& target);
    EdgeSmoothing ChooseSmoothing(int pictureHeight) const;
    void DrawIntoTexture(const Camera& camera, size_t number);
    bool CollectFirstCamera();
    void DrawScreenCameras(SceneTarget& screen);
    bool DrawCameras(SceneTarget& screen);
    static bool ShowsLate(Use use);
    const gpu::TextureObject* HeldWorld(Use use);
    void ShowLate(const gpu::TextureObject& previous);
    const gpu::TextureObject* DrawWorld(Use use);
    void BindWindow();
    void ShowInWindow(const gpu::TextureObject* world);

    void LetGo();

    RenderScene Scene;
    std::unique_ptr<ViewRenderer> Renderer = std::make_unique<ViewRenderer>();
    SceneTarget ScreenTargets[2]; // by turns when the world is shown a frame late
    int Drawing = 0;              // which of them the cameras draw into
    bool PreviousHeld = false;    // the other holds the last frame's world
    EdgeSmoothing Smoothing = EdgeSmoothing::Multisampling;
    std::vector<SceneTarget> TextureTargets;
    gpu::TextureObject OffscreenWindow;
    std::vector<const Camera*> Cameras; // by depth
};

// The pictures drawn into, the shadow map, the stream's storage and what the batcher keeps from frame to frame.
void Graphics::Pipeline::LetGo() {
    Renderer = std::make_unique<ViewRenderer>();
    for (SceneTarget& target : ScreenTargets)
        target = SceneTarget();
    PreviousHeld = false;
    TextureTargets.clear();
    OffscreenWindow = {};
}

void Graphics::Pipeline::Collect(const Camera& camera, int pictureHeight) {
    Renderer->Begin(ShotOf(camera, pictureHeight));
    Scene.SubmitTo(*Renderer);
    Renderer->Finish();
}

EdgeSmoothing Graphics::Pipeline::ChooseSmoothing(int pictureHeight) const {
    if (!Quality::Current().Antialiasing || (gpu::IsSoftware() && AsksForSpeed(pictureHeight)))
        return EdgeSmoothing::None;
    const size_t most =
        Smoothing == EdgeSmoothing::Afterwards ? kMultisampledAgainTriangles : kMostMultisampledTriangles;
    const bool crowded = gpu::IsSoftware() && Renderer->TriangleCount() > most;
    return crowded ? EdgeSmoothing::Afterwards : EdgeSmoothing::Multisampling;
}

void Graphics::Pipeline::DrawCollected(const Camera& camera, SceneTarget& target) {
    Renderer->DrawOpaque(target);
    ApplyEffects(camera, target, true);
    Renderer->DrawBlended(target);
    ApplyEffects(camera, target, false);
}

void Graphics::Pipeline::DrawIntoTexture(const Camera& camera, size_t number) {
    TextureTargets.resize(std::max(TextureTargets.size(), number + 1));
    SceneTarget& target = TextureTargets[number];
    target.Begin(camera.Target->Width(), camera.Target->Height(), Quality::Current().Antialiasing);
    Collect(camera, camera.Target->Height());
    DrawCollected(camera, target);
    const gpu::TextureObject& picture = target.Picture();
    camera.Target->OnGpu().DrawInto();
    CopyPicture(picture, Flip::UpsideDown);
}

// Draws the cameras that draw into textures, and collects what the first of those that draw to the screen sees. False
// when none draws to the screen.
bool Graphics::Pipeline::CollectFirstCamera() {
    Cameras.clear();
    for (const Camera* camera : Scene.Cameras)
        Cameras.insert(std::ranges::upper_bound(Cameras, camera->Depth, {}, &Camera::Depth), camera);

    size_t textureCount = 0;
    for (const Camera* camera : Cameras) {
        if (camera->Target)
            DrawIntoTexture(*camera, textureCount++);
    }
    std::erase_if(Cameras, [](const Camera* camera) { return camera->Target != nullptr; });
    if (Cameras.empty())
        return false;
    Collect(*Cameras.front(), Screen::RenderSize().Height);
    return true;
}

// After CollectFirstCamera.
void Graphics::Pipeline::DrawScreenCameras(SceneTarget& screen) {
    const Resolution size = Screen::RenderSize();
    Smoothing = ChooseSmoothing(size.Height);
    screen.Begin(size.Width, size.Height, Smoothing == EdgeSmoothing::Multisampling);
    for (const Camera* camera : Cameras) {
        if (camera != Cameras.front())
            Collect(*camera, size.Height);
        DrawCollected(*camera, screen);
    }
}

// False when no camera draws to the screen.
bool Graphics::Pipeline::DrawCameras(SceneTarget& screen) {
    if (!CollectFirstCamera())
        return false;
    DrawScreenCameras(screen);
    return true;
}

// In software, reading a picture that was drawn into, to copy it to the window, keeps the drawing thread waiting until
// everything sent before is filled, as long as a glFinish would. So at the lowest setting the window shows the world of
// the frame before, and is drawn before this frame's world is sent: the last world is filled while this frame's logic
// and batching run, and is mostly done by the time the copy asks for it. It costs one frame's delay, only at the
// lowest setting. Read-back pictures always show the latest world.
bool Graphics::Pipeline::ShowsLate(Use use) {
    return use == Use::Shown && gpu::IsSoftware() && AsksForSpeed(Screen::RenderSize().Height);
}

const gpu::TextureObject* Graphics::Pipeline::HeldWorld(Use use) {
    if (!ShowsLate(use) || !PreviousHeld)
        return nullptr;
    const Resolution size = Screen::RenderSize();
    const gpu::TextureObject& previous = ScreenTargets[1 - Drawing].Picture();
    return previous.Holds(size.Width, size.Height) ? &previous : nullptr;
}

// What the world's next picture needs of the drawing thread alone, its batching, is done before the copy, so that the
// last picture has as long as can be to be filled.
void Graphics::Pipeline::ShowLate(const gpu::TextureObject& previous) {
    const bool seen = CollectFirstCamera();
    ShowInWindow(&previous);
    if (seen)
        DrawScreenCameras(ScreenTargets[Drawing]);
    PreviousHeld = seen;
    Drawing = 1 - Drawing;
}

// The world drawn now and shown now; held for the next frame too when it is to be shown late.
const gpu::TextureObject* Graphics::Pipeline::DrawWorld(Use use) {
    const bool late = ShowsLate(use);
    SceneTarget& drawing = ScreenTargets[late ? Drawing : 0];
    PreviousHeld = false;
    if (!DrawCameras(drawing))
        return nullptr;
    if (late) {
        PreviousHeld = true;
        Drawing = 1 - Drawing;
    }
    return &drawing.Picture();
}

void Graphics::Pipeline::BindWindow() {
    const int width = Screen::Width(), height = Screen::Height();
    if (Window::Current().IsOnScreen()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        return;
    }
    if (!OffscreenWindow.Holds(width, height))
        OffscreenWindow = gpu::TextureObject(width, height, gpu::TextureObject::Format::Color);
    OffscreenWindow.DrawInto();
}

void Graphics::Pipeline::ShowInWindow(const gpu::TextureObject* world) {
    for (size_t i = 0; i < Overlay::All().size(); ++i)
        Guarded("an overlay", [&] { Overlay::All()[i]->PrepareOverlay(Screen::Width(), Screen::Height()); });
    BindWindow();
    if (world && Smoothing == EdgeSmoothing::Afterwards) {
        CopyPictureSmoothed(*world);
    } else if (world) {
        CopyPicture(*world, Flip::No);
    } else {
        glClearColor(kEmptyScreen.r, kEmptyScreen.g, kEmptyScreen.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (size_t i = 0; i < Overlay::All().size(); ++i) {
        gpu::SetDepth(gpu::Depth::Off);
        gpu::SetCulling(gpu::Culling::Off);
        gpu::SetBlending(gpu::Blending::Premultiplied);
        Guarded("an overlay", [&] { Overlay::All()[i]->DrawOverlay(Screen::Width(), Screen::Height()); });
        gpu::ClearScissor();
    }
}

Graphics::Graphics() : _pipeline(std::make_unique<Pipeline>()) {}

Graphics::~Graphics() = default;

void Graphics::Compose(Use use) {
    gpu::DrawTally() = {};
    gpu::ClearScissor();
    if (const gpu::TextureObject* previous = _pipeline->HeldWorld(use)) {
        _pipeline->ShowLate(*previous);
    } else {
        _pipeline->ShowInWindow(_pipeline->DrawWorld(use));
    }
    _lastFrame = {gpu::DrawTally().DrawCalls, gpu::DrawTally().Triangles};
    // The programs that only the scene's first frames drew with, a MiB each in software, would stay as long as it does.
    if (_framesUntilSecondLook > 0 && --_framesUntilSecondLook == 0)
        gpu::ForgetProgramsUnusedThisRound();
    // The first frame of a scene lets go of the room that the scene before needed, and so do the programs' second
    // look: handed back at once, not at the next change of scene.
    if (std::exchange(_roundDrawn, gpu::Round()) != gpu::Round())
        GiveBackFreedMemory();
    RethrowStartupError();
}

void Graphics::DrawFrame() {
    if (!Window::Current().CanDraw())
        return;
    Compose(Use::Shown);
    Window::Current().Present();
}

Image Graphics::Capture() {
    Image image(Screen::Width(), Screen::Height());
    if (!Window::Current().CanDraw())
        return image;
    Compose(Use::ReadBack);
    glReadPixels(0, 0, image.Width, image.Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    image.FlipRows();
    for (Pixel& pixel : image.Pixels)
        pixel.a = 255;
    return image;
}

void Graphics::ForgetUnused() {
    if (!Window::Current().CanDraw())
        return;
    gpu::ForgetProgramsUnusedThisRound();
    _framesUntilSecondLook = kFramesToShowWhatItDraws;
}

void Graphics::LetGoBeforeBuilding() {
    if (!Window::Current().CanDraw())
        return;
    gpu::ForgetPrograms();
    _pipeline->LetGo();
}

void Graphics::WaitUntilDrawn() {
    if (Window::Current().CanDraw())
        glFinish();
}

} // namespace gm
