/*
 * Decides whether a run uses the remembered window and carries its place between the desktop
 * settings and the window.
 */
#include "app/remembered_window.h"

namespace tank::app {

bool RemembersWindow(const Options& options) {
    return !options.Headless && !options.Frames && !options.Seconds && !options.WindowSize && options.Replay.empty() &&
           options.Record.empty() && options.InputFile.empty();
}

void ApplyRememberedWindow(const DesktopSettings::WindowPlace& remembered, Window::Settings& settings) {
    settings.Size = remembered.Size;
    settings.Position = remembered.Position;
    settings.Display = remembered.Display;
    settings.Fullscreen = remembered.Fullscreen;
}

DesktopSettings::WindowPlace PlaceOf(const Window& window) {
    // The windowed rectangle is stored beside the fullscreen flag, so a fullscreen window keeps a
    // size and position to go back to. The values are given by position and must follow
    // WindowPlace's field order.
    const ScreenRect rect = window.WindowedRect();
    return {rect.Size, rect.Position, window.Display(), window.Fullscreen()};
}

}  // namespace tank::app
