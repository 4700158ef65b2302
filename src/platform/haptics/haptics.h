#pragma once
// Gamepad rumble for game feedback: a global switch (a player setting) and presets.
//
// Process-wide, unlike the per-engine sound manager: there is one player and one set of gamepads
// whatever the engine does. The null backend is used until the app calls Initialise.
#include <memory>

#include "platform/haptics/haptic_preset.h"

namespace tank {

class HapticBackend;

class Haptics {
public:
    /// Rumbles the open gamepads, or nothing when `headless`.
    static void Initialise(bool headless);
    /// A backend of the caller's; nullptr goes back to the null backend.
    static void SetBackend(std::unique_ptr<HapticBackend> backend);

    /// When off, Play does nothing. On unless set.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    /// Rumbles the preset's pattern if haptics are enabled.
    static void Play(HapticPreset preset);
};

}  // namespace tank
