// Sound costs: making every clip of the library from its recipe (paid once a process, by a worker thread when
// there is a sound device), and mixing
// one second of a busy fight (30 voices through headroom and the limiter) at the device's 44.1 kHz, which
// the audio thread must do well inside real time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/audio/clip_library.h"
#include "platform/audio/software_mixer.h"
#include "platform/audio/synthesiser.h"

namespace {

using namespace tank;

void SynthesiseEveryClip(benchmark::State& state) {
    for (auto _ : state)
        for (const ClipLibrary::Recipe& recipe : ClipLibrary::Recipes())
            benchmark::DoNotOptimize(Synthesiser::Synthesise(recipe.Name, recipe.Seconds, recipe.Layers));
    state.SetLabel(std::to_string(ClipLibrary::Recipes().size()) + " recipes");
}
BENCHMARK(SynthesiseEveryClip)->Unit(benchmark::kMillisecond);

void MixOneSecondOfThirtyVoices(benchmark::State& state) {
    constexpr int kRate = 44100;
    const std::vector<AudioClip>& clips = ClipLibrary::Clips();
    std::vector<float> out(1024);
    for (auto _ : state) {
        SoftwareMixer mixer(kRate);
        for (int i = 0; i < 30; ++i) {
            const AudioClip& clip = clips[static_cast<size_t>(i) % clips.size()];
            mixer.Start(clip.Samples, 1.0f, true);
        }
        for (int done = 0; done < kRate; done += static_cast<int>(out.size())) mixer.Render(out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(MixOneSecondOfThirtyVoices)->Unit(benchmark::kMillisecond);

}  // namespace
