#pragma once
// A sound held in memory: mono PCM samples in -1..1 at a fixed sample rate, looked up by name.
#include <cstddef>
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
    /// The length in samples of a clip whose samples may not be held (a backend that plays nothing needs only
    /// lengths) or are still being made; once they are, it equals their count. 0: the length is Samples'.
    size_t Frames = 0;

    /// Length in samples.
    size_t Length() const { return Frames > 0 ? Frames : Samples.size(); }
    /// Length, seconds.
    double Seconds() const { return SampleRate > 0 ? static_cast<double>(Length()) / SampleRate : 0.0; }
};

}  // namespace tank
