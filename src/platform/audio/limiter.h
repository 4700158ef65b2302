#pragma once
// The last stage of the mix: a look-ahead peak limiter. It sees each sample a couple of milliseconds
// before letting it out, so it can turn the gain down smoothly ahead of a peak; a hard ceiling after
// it catches whatever the smoothing let through. The output never exceeds the ceiling.
#include <span>
#include <vector>

namespace tank {

class Limiter {
public:
    /// `ceiling` is the loudest sample let out, 0..1.
    Limiter(int sampleRate, float ceiling);

    /// Limits in place; the output is the input delayed by Latency() samples.
    void Process(std::span<float> samples);
    int Latency() const { return static_cast<int>(_delay.size()); }
    float Ceiling() const { return _ceiling; }

private:
    float _ceiling;
    float _attack;  // share of the way to a lower gain taken per sample
    float _release;  // share of the way back up per sample
    float _gain = 1.0f;
    std::vector<float> _delay;  // the samples not yet let out, oldest at _next
    size_t _next = 0;
};

}  // namespace tank
