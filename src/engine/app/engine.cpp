#include "engine/app/engine.h"

#include "engine/animation/animation_system.h"
#include "engine/app/frame_pacer.h"
#include "engine/core/allocator.h"
#include "engine/core/time.h"
#include "engine/input/window_events.h"
#include "engine/math/random.h"
#include "engine/physics/physics_world.h"
#include "engine/render/debug_gui.h"
#include "engine/render/graphics.h"
#include "engine/render/window.h"
#include "engine/scene/find.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/sound/sound_system.h"
#include "engine/storage/preferences.h"
#include "engine/ui/interface.h"

#include <csignal>

namespace gm {
namespace {

volatile std::sig_atomic_t g_quitSignalled = 0;

void QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { g_quitSignalled = 1; });
}

template <class... Args>
void Broadcast(void (Component::*notice)(Args...), Args... args) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        if (component)
            component->Notify(notice, args...);
    }
}

} // namespace

// Built from the top and taken down from the bottom, after the last node has gone.
struct Engine::Services {
    explicit Services(const EngineOptions& options)
        : Stored(options.DataFolder), Output(options), Sounds(options.Output == Display::Window) {}

    Preferences Stored;
    Window Output;
    Graphics Drawing;
    DebugGui DeveloperTools;
    SoundSystem Sounds;
    PhysicsWorld Bodies;
    Interface Widgets;
    World Nodes;
    RoutineScheduler Routines;
    SceneLoader Loader;
    AnimationSystem Animation;
};

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
    // Before anything is loaded: a quit asked for while the game starts is a normal quit, which saves.
    QuitOnSignals();
    Random() = RandomStream(_options.Seed);
    if (_options.WallClock)
        InjectWallClock(*_options.WallClock);
    _services = std::make_unique<Services>(_options);

    Window& window = _services->Output;
    window.RawEvent.Add(FeedInput);
    window.FocusChanged.Add([this](bool focused) { SetFocused(focused); });
    window.MinimizedChanged.Add([this](bool minimized) { SetPaused(minimized); });
    window.CloseRequested.Add([this] { RequestQuit(); });
}

Engine::~Engine() {
    Broadcast(&Component::OnAppQuit);
    _services->Nodes.RemoveEverything();
    _services->Routines.Sweep();
    Preferences::Close();
    ResetGlobals();
}

void Engine::Run() {
    FramePacer pacer;
    while (!IsQuitRequested()) {
        const int due = pacer.WaitForFrames();
        _services->Output.PumpEvents();
        if (_paused)
            continue;
        // Catching up stops at a new scene, or a slow machine would never draw a short-lived loading screen.
        const std::string scene = Scenes::ActiveName();
        for (int i = 0; i < due && Scenes::ActiveName() == scene; ++i)
            Frame();
        Draw();
    }
}

void Engine::Frame() {
    Services& s = *_services;
    Time::BeginFrame();
    PhysicsSteps();
    s.Widgets.DispatchInput();
    s.Nodes.RunHook(&Component::OnFrame);
    s.Routines.ResumeDue(RoutineScheduler::Phase::Frame);
    s.Animation.Update();
    s.Nodes.RunHook(&Component::OnLateFrame);
    s.DeveloperTools.RunPass();
    s.Routines.ResumeDue(RoutineScheduler::Phase::EndOfFrame);
    EndFrame();
}

void Engine::PhysicsSteps() {
    Services& s = *_services;
    s.Nodes.RunStarts();
    while (Time::BeginDueStep()) {
        s.Bodies.BeginStep();
        s.Nodes.RunHook(&Component::OnPhysicsStep);
        s.Bodies.Step(Time::Delta());
        s.Routines.ResumeDue(RoutineScheduler::Phase::PhysicsStep);
        Time::EndStep();
    }
    s.Bodies.ShowBlended(Time::PhysicsBlend());
}

void Engine::EndFrame() {
    Services& s = *_services;
    s.Nodes.DestroyDue();
    // The scenes that a load replaces are freed before it builds: the map's planet and a level's scenery are each
    // tens of MiB, and both at once were the session's peak.
    const bool loaded = s.Loader.CarryOutDue([this, &s] {
        s.Routines.Sweep();
        s.Nodes.FreeDestroyed();
        s.Loader.Cleared.Fire();
        // A new scene's first physics step falls on the same frame whatever the scene before left of a step.
        Time::StartStepsAfresh();
        s.Bodies.StartAfresh();
        s.Drawing.LetGoBeforeBuilding();
        if (_options.SparesMemoryBetweenScenes)
            GiveBackFreedMemory();
    });
    s.Nodes.RunStarts(); // so that nothing is drawn before it has started
    s.Animation.PoseNewcomers();
    s.Widgets.UpdateLayout();
    s.Routines.Sweep();
    s.Nodes.FreeDestroyed();
    if (loaded) {
        s.Loader.Settled.Fire();
        s.Drawing.ForgetUnused();
        GiveBackFreedMemory(); // what the new scene's building left over
    }
    s.Sounds.Update();
    RethrowStartupError();
}

void Engine::Draw() {
    _services->Drawing.DrawFrame();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        Broadcast(&Component::OnAppFocus, focused);
}

void Engine::SetPaused(bool paused) {
    if (paused)
        SetFocused(false);
    _services->Sounds.SetSuspended(paused);
    if (std::exchange(_paused, paused) != paused)
        Broadcast(&Component::OnAppPause, paused);
}

bool Engine::IsQuitRequested() const {
    return _quitRequested || g_quitSignalled;
}

} // namespace gm
