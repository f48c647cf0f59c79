/*
 * Opens an SDL window with an OpenGL ES 3.0 context, fits it to the desktop, turns SDL's events
 * into the engine's own, and shows finished pictures. Open() goes in a fixed order: video driver,
 * attributes, window, context, then whatever needs a current context; Close() takes it down in
 * reverse. Off screen there is still a window and a context, but only a token one of 1x1, and
 * _size keeps what the options asked for. PumpEvents() keeps _size and _fullscreen in step with
 * the real window.
 */
#include "engine/render/window.h"

#include "engine/core/allocator.h"
#include "engine/core/time.h"
#include "engine/render/gpu/context.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <dlfcn.h>
#include <link.h>
#endif

namespace gm {
namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;
// Room for a title bar when the window manager has not told its frame yet.
constexpr int kFrameGuess = 40; // pixels

// The window's frame, from the window manager, once it has one.
SDL_Rect FrameOf(SDL_Window* window) {
    // Only the totals matter to the caller: w is the left and right borders together, h the top
    // and bottom ones.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + bottom == 0)
        return {0, 0, 0, kFrameGuess};
    return {0, 0, left + right, top + bottom};
}

// A desktop of 1366x768 with a panel, or of 1280x720, leaves less room than a window of 1280x720 with its title bar.
void FitToDesktop(SDL_Window* window, int width, int height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable) != 0)
        return;
    const SDL_Rect frame = FrameOf(window);
    // One scale for both sides keeps the proportions, and the 1 keeps it from enlarging. With
    // 1366x728 usable and the guessed frame, 1280x720 is limited by its height, (728 - 40) / 720
    // or about 0.956, and becomes about 1223x688.
    const float scale =
        std::min({1.f, float(usable.w - frame.w) / float(width), float(usable.h - frame.h) / float(height)});
    if (scale >= 1)
        return;
    const int fittedWidth = std::max(kLeastWidth, int(float(width) * scale));
    const int fittedHeight = std::max(kLeastHeight, int(float(height) * scale));
    SDL_SetWindowSize(window, fittedWidth, fittedHeight);
    // Window managers place the frame there, title bar and all.
    SDL_SetWindowPosition(window, usable.x + (usable.w - fittedWidth - frame.w) / 2,
                          usable.y + (usable.h - fittedHeight - frame.h) / 2);
}

// Mesa keeps its caches in the globals of its driver, which SDL unloads with every window. Each engine would then
// load the driver anew, and the address sanitizer reports what it held as leaked. Kept, it loads once a process.
void KeepDriversLoaded() {
#ifdef __GLIBC__
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            // Drivers are recognised by path among the libraries loaded at this moment, so this
            // has to run after the context is created. RTLD_NOLOAD loads nothing new and only
            // reaches the copy already there, on which RTLD_NODELETE then sticks.
            const std::string_view path = library->dlpi_name;
            const bool isDriver = path.find("/dri/") != path.npos || path.find("_mesa.so") != path.npos;
            if (isDriver)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

// Asked beforehand, because the drivers that SDL would try print complaints of their own.
bool HasDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
    // A driver named in SDL_VIDEODRIVER counts as well, since it may need no display.
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
#else
    return true;
#endif
}

// With a broken OpenGL driver, Xlib would end the process before we could say what is wrong.
class XErrorsIgnored {
public:
    XErrorsIgnored() {
        // SDL must have its video driver running by now. Under other drivers _library stays null,
        // and Install() does nothing.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
            _library = SDL_LoadObject("libX11.so.6");
        _previous = Install([](void*, void*) { return 0; });
    }

    ~XErrorsIgnored() {
        // The old handler goes back first, since Install() looks its function up in the library
        // released next.
        Install(_previous);
        SDL_UnloadObject(_library);
    }

private:
    using Handler = int (*)(void* display, void* error);

    Handler Install(Handler handler) const {
        // Looked up at run time, so the engine needs neither Xlib's headers nor a link to it.
        // XSetErrorHandler returns the handler it replaces, which the constructor keeps for the
        // destructor.
        void* install = _library ? SDL_LoadFunction(_library, "XSetErrorHandler") : nullptr;
        return install ? reinterpret_cast<Handler (*)(Handler)>(install)(handler) : nullptr;
    }

    void* _library = nullptr;
    Handler _previous = nullptr;
};

void StartVideo(bool onScreen) {
    constexpr const char* kNoDisplay = "there is no display: start from a desktop session, or set DISPLAY";
    if (onScreen && !HasDisplay())
        throw StartupError(kNoDisplay);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // An earlier off-screen window in this process may have left its override behind. The reset
    // brings back the environment's choice, which the check at the end still sees as a driver
    // asked for.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!onScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(fmt::format("there is no display ({}): start from a desktop session", SDL_GetError()));

    // Without a display SDL falls back on a driver that shows nothing, which is only right when asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw StartupError(kNoDisplay);
}

bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
    const bool altEnter = key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT);
    // Repeats are left out, or holding the key down would flip the mode back and forth.
    return !key.repeat && (key.keysym.sym == SDLK_F11 || altEnter);
}

} // namespace

void Window::TellBeforeOpening(const char* title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title, text.c_str(), nullptr);
}

Window::Window(const EngineOptions& options)
    : _size{options.Width, options.Height, Time::kFramesPerSecond},
      _onScreen(options.Output == Display::Window),
      _fullscreen(options.Fullscreen) {
    if (options.Output == Display::None)
        return;
    try {
        // A constructor that throws gets no destructor call, so a half-opened window has to be
        // closed here.
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    if (_window)
        Close();
}

void Window::Open(const EngineOptions& options) {
    KeepFreedMemory();
    StartVideo(_onScreen);
    const XErrorsIgnored whileOpening;
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_onScreen && _fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               _onScreen ? options.Width : 1, _onScreen ? options.Height : 1, flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        throw StartupError(fmt::format("OpenGL ES 3.0 is not available ({}): install a graphics driver, such as Mesa",
                                       SDL_GetError()));
    }
    KeepDriversLoaded();
    gpu::OnContextCreated();
    if (_onScreen) {
        // A window asked for below the usual minimum, say 320 wide, keeps its own width as the
        // limit instead of being forced up to 480.
        SDL_SetWindowMinimumSize(_window, std::min(kLeastWidth, options.Width), std::min(kLeastHeight, options.Height));
        if (options.FitsDesktop && !_fullscreen)
            FitToDesktop(_window, options.Width, options.Height);
        SDL_GL_SetSwapInterval(1);
        ReadSize();
    }
}

void Window::Close() {
    if (_context) {
        // Told while the context still exists, since GL objects can't be deleted once it is gone.
        gpu::OnContextEnding();
        SDL_GL_DeleteContext(_context);
    }
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ReadSize() {
    int width = 0, height = 0;
    // On a high-density display the drawable has more pixels than the window has units, and
    // pictures are drawn in pixels.
    SDL_GL_GetDrawableSize(_window, &width, &height);
    _size.Width = std::max(width, 1);
    _size.Height = std::max(height, 1);
    SDL_DisplayMode mode;
    // SDL reports a rate of 0 when it doesn't know, and the earlier value then stands.
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0 && mode.refresh_rate > 0)
        _size.RefreshRate = mode.refresh_rate;
}

void Window::Resize(int width, int height) {
    _size.Width = std::max(width, 1);
    _size.Height = std::max(height, 1);
    if (_onScreen) {
        SDL_SetWindowSize(_window, width, height);
        // The window manager may not grant the size asked for, so the real one replaces it.
        ReadSize();
    }
}

void Window::SetFullscreen(bool fullscreen) {
    _fullscreen = fullscreen;
    if (_onScreen)
        SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::PumpEvents() {
    for (SDL_Event event; _onScreen && SDL_PollEvent(&event);) {
        if (event.type == SDL_KEYDOWN && IsFullscreenKey(event.key)) {
            // The key is used up here: listeners to RawEvent don't get it.
            SetFullscreen(!_fullscreen);
            continue;
        }
        // Handled before it is passed on, so a listener to a size change already finds the new
        // Size().
        Handle(event);
        RawEvent.Fire(event);
    }
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        CloseRequested.Fire();
    if (event.type != SDL_WINDOWEVENT)
        return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: ReadSize(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: FocusChanged.Fire(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: FocusChanged.Fire(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: MinimizedChanged.Fire(true); break;
    // Maximizing can also bring a minimized window back. False may therefore arrive with no true
    // before it.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: MinimizedChanged.Fire(false); break;
    }
}

void Window::Present() {
    ++_picturesShown;
    if (_onScreen)
        SDL_GL_SwapWindow(_window);
    else if (CanDraw())
        glFlush();
}

} // namespace gm
