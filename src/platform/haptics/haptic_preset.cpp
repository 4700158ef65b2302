#include "platform/haptics/haptic_preset.h"

namespace tank {

HapticPattern HapticPattern::Of(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Light: return {0.0f, 0.35f, 40};
        case HapticPreset::Medium: return {0.4f, 0.5f, 80};
        case HapticPreset::Heavy: return {1.0f, 0.8f, 200};
        // A bright buzz for good news, a dull thud for bad.
        case HapticPreset::Success: return {0.1f, 0.7f, 120};
        case HapticPreset::Failure: return {0.8f, 0.1f, 300};
    }
    return {};
}

}  // namespace tank
