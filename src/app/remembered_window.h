#pragma once
// The window opens where the player left it last time (size, place, display, fullscreen), from the desktop settings
// file. Only a player's own run does this: a run whose length, window or input the command line sets (tests,
// screenshots, recordings and replays, input timelines, headless runs) neither reads nor writes it, so that it looks
// and plays the same on every machine.
#include "app/runner.h"
#include "platform/render/window.h"
#include "platform/storage/desktop_settings.h"

namespace tank::app {

/// True for a run with a window whose length, window size and input the command line leaves open.
bool RemembersWindow(const Options& options);
/// Opens `settings` where `remembered` says.
void ApplyRememberedWindow(const DesktopSettings::WindowPlace& remembered, Window::Settings& settings);
/// The window as it is now, to remember.
DesktopSettings::WindowPlace PlaceOf(const Window& window);

}  // namespace tank::app
