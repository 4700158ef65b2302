#include "platform/haptics/sdl_haptic_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tank {
namespace {

Uint16 MotorStrength(float strength) {
    return static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF));
}

}  // namespace

void SdlHapticBackend::Rumble(const HapticPattern& pattern) {
    // Without the game controller subsystem SDL reports no joysticks, so this is quiet before input starts.
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        if (!SDL_IsGameController(i)) continue;
        // Only controllers someone opened: this looks them up and never opens one itself.
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (pad)
            SDL_GameControllerRumble(pad, MotorStrength(pattern.LowFrequency), MotorStrength(pattern.HighFrequency),
                                     pattern.Milliseconds);
    }
}

}  // namespace tank
