#pragma once
// A sound held in memory: mono PCM samples in -1..1 at a fixed sample rate, looked up by name.
#include <string>
#include <vector>

namespace tank {

struct AudioClip {
    /// Samples per second of every clip the game makes.
    static constexpr int kSampleRate = 22050;

    /// How sources and one-shot plays name the clip ("Shot").
    std::string Name;
    /// Samples per second.
    int SampleRate = kSampleRate;
    /// Mono samples, each in -1..1.
    std::vector<float> Samples;

    /// Length, seconds.
    double Seconds() const { return SampleRate > 0 ? static_cast<double>(Samples.size()) / SampleRate : 0.0; }
};

}  // namespace tank
