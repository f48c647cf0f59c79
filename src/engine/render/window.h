#pragma once

#include <cstdint>
#include <string>

#include "engine/app/engine_options.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/render/screen.h"

struct SDL_Window;
union SDL_Event;

namespace gm {

// The window and its OpenGL context. With Display::None it has neither, and only keeps a size.
class Window : public Service<Window> {
public:
    // Throws StartupError when there is no display or no OpenGL ES 3.0.
    explicit Window(const EngineOptions& options);
    // A message box for a problem that stops the game before its window opens, for a player who started it from the
    // desktop and sees no terminal. Quietly nothing where there is no display.
    static void TellBeforeOpening(const char* title, const std::string& text);
    ~Window();

    Event<const SDL_Event&> RawEvent;
    Event<bool> FocusChanged;
    Event<bool> MinimizedChanged;
    Event<> CloseRequested;

    bool CanDraw() const { return _context != nullptr; }
    bool IsOnScreen() const { return _onScreen; }

    Resolution Size() const { return _size; } // in pixels
    void Resize(int width, int height);
    bool IsFullscreen() const { return _fullscreen; }
    void SetFullscreen(bool fullscreen);

    // Fires the events for all that has happened since the last call.
    void PumpEvents();
    void Present();
    // Pictures put on screen since the start; none in a game that draws nothing.
    int64_t PicturesShown() const { return _picturesShown; }

private:
    void Open(const EngineOptions& options);
    void Close();
    void Handle(const SDL_Event& event);
    void ReadSize();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Resolution _size;
    bool _onScreen;
    bool _fullscreen;
    int64_t _picturesShown = 0;
};

} // namespace gm
