#pragma once

#include "engine/app/engine_options.h"
#include "engine/core/global.h"

#include <memory>

namespace gm {

// Owns the engine's services and runs the loop. There is one at a time; the next starts as a new process would.
class Engine : public Service<Engine> {
public:
    explicit Engine(EngineOptions options);
    // Quits, if that has not happened yet, and destroys every node.
    ~Engine();

    const EngineOptions& Options() const { return _options; }

    // Plays in real time until asked to quit.
    void Run();
    // One frame of logic, without drawing.
    void Frame();
    // Draws the present state, if there is a display. Changes nothing that the game can see.
    void Draw();

    // The application's notices, passed on to every component on an active node.
    void SetFocused(bool focused);
    void SetPaused(bool paused); // focus is lost first
    bool IsPaused() const { return _paused; }

    // Ends Run after this frame. SIGINT and SIGTERM do the same.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const;

private:
    struct Services;

    void PhysicsSteps();
    void EndFrame();

    EngineOptions _options;
    std::unique_ptr<Services> _services;
    bool _focused = true;
    bool _paused = false;
    bool _quitRequested = false;
};

} // namespace gm
