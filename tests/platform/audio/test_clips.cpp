/*
 * Builds one-layer square-wave recipes at a constant pitch and registers them from a
 * namespace-scope object, so registration happens during static initialisation.
 */
#include "platform/audio/test_clips.h"

#include <string>

#include "platform/audio/clip_library.h"

namespace tank::testing {
namespace {

using Wave = SynthLayer::Wave;

ClipLibrary::Recipe Tone(std::string_view name, float seconds, float hz, float decay) {
    return {std::string(name),
            seconds,
            {{.Shape = Wave::Square, .StartHz = hz, .EndHz = hz, .Gain = 0.4f, .DecayPower = decay}}};
}

// The hum's 55 Hz fits 55 whole cycles into its second.
const ClipLibrary::Registration kTestClips({
    Tone(TestClips::kBlip, 0.3f, 880.0f, 2.0f),
    Tone(TestClips::kChime, 0.4f, 1320.0f, 1.0f),
    Tone(TestClips::kTick, 0.05f, 1600.0f, 4.0f),
    Tone(TestClips::kBoom, 1.2f, 60.0f, 1.5f),
    Tone(TestClips::kHum, 1.0f, 55.0f, 0.0f),
});

}  // namespace
}  // namespace tank::testing
