#pragma once
// Rumbles every game controller that is open (the input module opens them as they are plugged in);
// with none open it does nothing. SDL stays inside the .cpp file.
#include "platform/haptics/haptic_backend.h"

namespace tank {

class SdlHapticBackend final : public HapticBackend {
public:
    void Rumble(const HapticPattern& pattern) override;
};

}  // namespace tank
