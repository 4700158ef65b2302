/*
 * Keeps one backend and an on/off flag for the whole process, and turns a preset into a pattern
 * for the backend while the flag is on.
 */
#include "platform/haptics/haptics.h"

#include "platform/haptics/haptic_backend.h"
#include "platform/haptics/sdl_haptic_backend.h"

namespace tank {
namespace {

struct HapticState {
    std::unique_ptr<HapticBackend> Backend = std::make_unique<NullHapticBackend>();
    bool Enabled = true;
};

HapticState& State() {
    static HapticState state;
    return state;
}

}  // namespace

void Haptics::Initialise(bool headless) {
    if (headless) SetBackend(nullptr);
    else SetBackend(std::make_unique<SdlHapticBackend>());
}

void Haptics::SetBackend(std::unique_ptr<HapticBackend> backend) {
    // Null is replaced by a null backend, so Backend is always set and Play can call it without a
    // check.
    State().Backend = backend ? std::move(backend) : std::make_unique<NullHapticBackend>();
}

void Haptics::SetEnabled(bool enabled) { State().Enabled = enabled; }

bool Haptics::Enabled() { return State().Enabled; }

void Haptics::Play(HapticPreset preset) {
    if (State().Enabled) State().Backend->Rumble(HapticPattern::Of(preset));
}

}  // namespace tank
