/*
 * Opens an SDL window with its OpenGL context, paces frames and turns SDL events into input
 * events. Open builds everything in a fixed order: video, GL attributes, window, context, then
 * swap interval and sizes. After that, Poll drains the event queue, handles the window's own
 * events and passes what the translator accepts to the caller, while Present ends a frame. Two
 * flags, fullscreen and minimised, steer both the event handling and the pacing.
 */
#include "platform/render/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/render/screen.h"

namespace tank {
namespace {

// SDL keeps only its latest error text, so call this straight after the failing call.
Error SdlError(const std::string& what) { return Error{what + ": " + SDL_GetError()}; }

/// The usable area of every display (without panels and docks), screen points.
std::vector<ScreenRect> UsableDisplays() {
    std::vector<ScreenRect> displays;
    // A failure gives a negative count, so the list stays empty and PlaceWindow leaves the wish as
    // it is.
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect area;
        // Falls back to the full bounds when the usable area is unknown. It stops at a display
        // with neither, because skipping it would shift the later ones and list positions must
        // equal SDL's display numbers.
        if (SDL_GetDisplayUsableBounds(i, &area) != 0 && SDL_GetDisplayBounds(i, &area) != 0) break;
        displays.push_back({{area.x, area.y}, {area.w, area.h}});
    }
    return displays;
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const Settings& settings) {
    // Must come before video starts, since SDL picks its driver then; the override priority beats
    // an environment variable.
    if (settings.Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SdlError("cannot start SDL video");
    // Made only once video runs, because destroying a Window also shuts SDL's video down. From
    // here on an early return cleans up through the destructor, which copes with a null window or
    // context.
    std::unique_ptr<Window> window(new Window());
    // Gamepads are a bonus: a machine without joystick support still gets a window.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No gamepad support: {}", SDL_GetError());

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The 3D view is drawn into its own framebuffer, so the window needs neither depth nor stencil.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    ScreenRect rect{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, settings.Size};
    if (settings.Display) {
        const WindowPlacement placed =
            PlaceWindow(settings.Size, settings.Position, *settings.Display, UsableDisplays());
        rect = placed.Rect;
    }
    window->_window =
        SDL_CreateWindow(settings.Title.c_str(), rect.Position.x, rect.Position.y, rect.Size.x, rect.Size.y, flags);
    if (!window->_window) return SdlError("cannot open the window");
    // The centring constants are markers rather than coordinates, so the real position is read
    // back. In fullscreen this would give the fullscreen window's corner instead of the place to
    // return to.
    if (!settings.Fullscreen) SDL_GetWindowPosition(window->_window, &rect.Position.x, &rect.Position.y);
    window->_windowed = rect;
    window->_fullscreen = settings.Fullscreen;
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) return SdlError("cannot create an OpenGL 3.3 core context");
    // The version is ten times the major number plus the minor one: 31 fails here and is reported
    // as 3.1. The query needs the context that was just made current.
    if (epoxy_gl_version() < 33)
        return Error{"OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                     std::to_string(epoxy_gl_version() % 10)};

    // True only if the driver accepted the swap interval; when it refuses, Present has to pace the
    // frames itself.
    window->_vsync = settings.Vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!settings.Vsync) SDL_GL_SetSwapInterval(0);
    // A refresh rate of 0 means SDL does not know it, and the default of a sixtieth of a second
    // stays.
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window->_window), &mode) == 0 && mode.refresh_rate > 0)
        window->_refreshSeconds = 1.0 / mode.refresh_rate;
    window->_lastPresent = SDL_GetPerformanceCounter();
    // No size event has been handled yet, so the translator and Screen get their first sizes here.
    window->SizeChanged();
    Log::Info("Window {}x{} on {} ({}, {})", window->DrawableSize().x, window->DrawableSize().y,
              SDL_GetCurrentVideoDriver(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              window->_vsync ? "vsync" : "no vsync");
    return window;
}

Window::SdlSession::~SdlSession() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO); }

Window::~Window() {
    // The context goes before the window it was made for. The members follow after this body, with
    // the SDL session last because it is declared first.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    Screen::Reset();
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

// SDL answers with a negative number on failure, which becomes display 0.
int Window::Display() const { return std::max(SDL_GetWindowDisplayIndex(_window), 0); }

// The flag changes only after SDL agrees, because the move and resize handlers rely on it to
// decide whether the windowed rectangle may be updated.
void Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Cannot change fullscreen: {}", SDL_GetError());
        return;
    }
    _fullscreen = fullscreen;
    SizeChanged();
}

// A minimised window is not swapped, so vsync cannot hold the loop back and the sleep takes over.
// At 60 Hz with 10 ms spent, about 6.67 ms are left, and the cast cuts that to a 6 ms delay.
void Window::Present() {
    if (!_minimised) SDL_GL_SwapWindow(_window);
    if (_vsync && !_minimised) {
        _lastPresent = SDL_GetPerformanceCounter();
        return;
    }
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - _lastPresent) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    if (elapsed < _refreshSeconds) SDL_Delay(static_cast<uint32_t>((_refreshSeconds - elapsed) * 1000.0));
    // Taken after the sleep, so the next frame's time does not include this wait.
    _lastPresent = SDL_GetPerformanceCounter();
}

void Window::Poll(int64_t, std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // Quitting only asks the engine, and the loop goes on to drain the queue; the
                // event itself is not translated.
                if (Engine::Exists()) Engine::Get().RequestQuit();
                continue;
            case SDL_WINDOWEVENT:
                // Focus changes go on to the translator as input.
                HandleWindowEvent(event.window.event, event.window.data1, event.window.data2);
                break;
            case SDL_KEYDOWN:
                // Key repeats are ignored, or holding F11 would flip the mode over and over. The
                // key press still goes on to the translator.
                if (event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) SetFullscreen(!_fullscreen);
                break;
            default: break;
        }
        InputEvent translated;
        if (_translator.Translate(event, translated)) out.push_back(translated);
    }
}

// The two numbers depend on the kind: a position for a move, a width and height for a resize.
void Window::HandleWindowEvent(uint8_t kind, int first, int second) {
    switch (kind) {
        case SDL_WINDOWEVENT_MOVED:
            // Fullscreen positions are ignored so that the place to go back to survives; the
            // resize case does the same for the size.
            if (!_fullscreen) _windowed.Position = {first, second};
            break;
        case SDL_WINDOWEVENT_CLOSE:
            if (Engine::Exists()) Engine::Get().RequestQuit();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag is tested before it is set, so repeated events notify the engine of a pause
            // just once.
            if (!_minimised && Engine::Exists()) Engine::Get().NotifyApplicationPause(true);
            _minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back maximised, so this also has to end the pause.
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (_minimised && Engine::Exists()) Engine::Get().NotifyApplicationPause(false);
            _minimised = false;
            SizeChanged();
            break;
        // SDL sends this for every size change, including those made by the program; the resized
        // event follows only for changes from outside.
        case SDL_WINDOWEVENT_SIZE_CHANGED: SizeChanged(); break;
        case SDL_WINDOWEVENT_RESIZED:
            if (!_fullscreen) _windowed.Size = {first, second};
            break;
        default: break;
    }
}

// Points and pixels differ on high-DPI displays: 1280x720 points at double scale are 2560x1440
// pixels. The translator gets both, Screen only the pixels.
void Window::SizeChanged() {
    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    const glm::ivec2 pixels = DrawableSize();
    _translator.SetWindowSize(points, pixels);
    Screen::SetSize(pixels);
}

}  // namespace tank
