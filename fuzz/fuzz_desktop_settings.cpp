// The desktop settings file: any content gives the defaults or values within their limits, without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/log.h"
#include "platform/storage/desktop_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tank::Log::SetLevel(tank::Log::Level::Off);
    tank::DesktopSettings settings =
        tank::DesktopSettings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "settings.json");
    if (std::optional<tank::DesktopSettings::WindowPlace> window = settings.Window()) {
        if (window->Size.x < 64 || window->Size.y < 64 || window->Display < 0) __builtin_trap();
        settings.SetWindow(*window);
        if (settings.Window() != window) __builtin_trap();
    }
    (void)settings.Language();
    return 0;
}
