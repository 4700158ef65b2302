#pragma once
// A fading streak behind a moving object and a glow on it: what a bullet leaves in the air. It remembers where its
// object was over the last `_time` seconds of scaled time, sampled only when a frame is drawn, so headless it does
// nothing at all. The points live in a fixed array: a trail never allocates.
//
//   {"type": "TrailRenderer", "fields": {"_time": 0.12, "_width": 0.3, "_color": [1, 1, 0.8, 0.9],
//    "_glowSize": 1.2, "_glowColor": [1, 0.9, 0.6, 0.8], "_haloSize": 1.6, "_haloColor": [0.1, 0.08, 0, 0.4]}}
#include <glm/vec3.hpp>

#include <array>
#include <span>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace tank {

template <class T>
class TypeBuilder;

class TrailRenderer : public Component {
public:
    /// Most points a trail keeps; older ones give way.
    static constexpr int kMaxPoints = 12;

    /// Adds where the object is at `now` (seconds of scaled time) and forgets points older than the trail's time.
    /// A frame at the same time as the last point moves that point instead.
    void Sample(double now);
    /// The remembered points, oldest first; the last is where the object was at the latest sample.
    std::span<const glm::vec3> Points() const { return {_points.data(), static_cast<size_t>(_count)}; }

    float Width() const { return _width; }
    /// Colour at the object; the streak fades to `TailColor` at its far end.
    const Color& HeadColor() const { return _color; }
    const Color& TailColor() const { return _tailColor; }
    /// Streak and glow are added to what is behind them (bright on a dark ground) rather than painted over it.
    bool Additive() const { return _additive; }
    /// Width of the soft spot drawn on the object, metres (0: none), and its colour.
    float GlowSize() const { return _glowSize; }
    const Color& GlowColor() const { return _glowColor; }
    /// Width of a soft spot painted under the glow, metres (0: none), and its colour: a dark halo keeps a bright
    /// object readable over a bright ground.
    float HaloSize() const { return _haloSize; }
    const Color& HaloColor() const { return _haloColor; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<TrailRenderer>& type);

private:
    /// Seconds of flight the streak spans.
    float _time = 0.15f;
    /// Metres.
    float _width = 0.2f;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    Color _tailColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool _additive = true;
    float _glowSize = 0.0f;
    Color _glowColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _haloSize = 0.0f;
    Color _haloColor{0.0f, 0.0f, 0.0f, 0.4f};

    std::array<glm::vec3, kMaxPoints> _points{};
    std::array<double, kMaxPoints> _times{};
    int _count = 0;
};

}  // namespace tank
