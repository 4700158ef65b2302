#pragma once
// A haptic backend that writes down each rumble, for tests of what asks for them.
#include <vector>

#include "platform/haptics/haptic_backend.h"

namespace tank::testing {

class RecordingHapticBackend final : public HapticBackend {
public:
    explicit RecordingHapticBackend(std::vector<HapticPattern>& rumbles) : _rumbles(rumbles) {}
    void Rumble(const HapticPattern& pattern) override { _rumbles.push_back(pattern); }

private:
    std::vector<HapticPattern>& _rumbles;  // the test's, as Haptics owns the backend
};

}  // namespace tank::testing
