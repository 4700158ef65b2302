#pragma once
// Where rumbles go: the open gamepads (SDL) or nowhere.
#include "platform/haptics/haptic_preset.h"

namespace tank {

class HapticBackend {
public:
    virtual ~HapticBackend() = default;
    /// Starts `pattern` in place of any rumble still running.
    virtual void Rumble(const HapticPattern& pattern) = 0;
};

/// Headless runs, and machines without a gamepad to spare.
class NullHapticBackend final : public HapticBackend {
public:
    void Rumble(const HapticPattern&) override {}
};

}  // namespace tank
