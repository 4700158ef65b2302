#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context, resizable, high-DPI aware, vsync on.
// It is also the live input source: add it to Input so that its events are pumped every frame. Pumping handles
// the window's own events too: closing asks the engine to quit, minimising and restoring pause and resume the
// components, F11 toggles fullscreen, and a new size goes to Screen. It keeps where it was as a window (not
// fullscreen), so that the next run can open it there again.
#include <glm/ext/vector_int2.hpp>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/result.h"
#include "platform/input/input_source.h"
#include "platform/input/sdl_input_translator.h"
#include "platform/render/window_placement.h"

struct SDL_Window;

namespace tank {

class Window final : public InputSource {
public:
    struct Settings {
        std::string Title = "tankgame";
        /// Size in screen points (pixels on a normal display).
        glm::ivec2 Size{1280, 720};
        /// A remembered display: the window opens on it (the first when it is gone), at Position or centred,
        /// shrunk and moved to lie wholly on it. Without one, the window opens centred at Size as asked.
        std::optional<int> Display;
        std::optional<glm::ivec2> Position;
        bool Fullscreen = false;
        bool Vsync = true;
        /// Drawn without any display, through SDL's offscreen driver (software GL), whatever the environment says.
        bool Offscreen = false;
    };

    /// Opens the window and makes its GL context current; fails when there is no usable display or GL 3.3.
    static Result<std::unique_ptr<Window>> Open(const Settings& settings);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Drawable size, pixels (larger than the size in points on high-DPI displays).
    glm::ivec2 DrawableSize() const;
    bool Fullscreen() const { return _fullscreen; }
    /// Fills the desktop without a border, or goes back to the window it was.
    void SetFullscreen(bool fullscreen);
    bool Minimised() const { return _minimised; }
    /// Where the window is as a window (while fullscreen, where it goes back to), screen points.
    ScreenRect WindowedRect() const { return _windowed; }
    /// The display the window is on, from 0.
    int Display() const;

    /// Shows what was drawn to the default framebuffer. Waits for the display when vsync is on; without it
    /// (or while minimised) sleeps out the rest of a display refresh so the game never spins.
    void Present();

    void Poll(int64_t frame, std::vector<InputEvent>& out) override;

private:
    Window() = default;
    void HandleWindowEvent(uint8_t kind, int first, int second);
    void SizeChanged();

    /// Shuts SDL's video and gamepad parts down after every other member is gone (gamepads close first).
    struct SdlSession {
        ~SdlSession();
    };

    SdlSession _session;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;  // SDL_GLContext
    SdlInputTranslator _translator;
    bool _fullscreen = false;
    bool _minimised = false;
    ScreenRect _windowed;
    bool _vsync = false;
    double _refreshSeconds = 1.0 / 60.0;
    uint64_t _lastPresent = 0;  // SDL performance counter
};

}  // namespace tank
