#include "platform/render/camera_shake.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/engine.h"

namespace tank {

CameraShake& CameraShake::Current() {
    Engine& engine = Engine::Get();
    if (CameraShake* shake = engine.Find<CameraShake>()) return *shake;
    return engine.Add(std::make_unique<CameraShake>());
}

void CameraShake::Add(float amplitude, float seconds) {
    if (!(amplitude > 0.0f) || !(seconds > 0.0f)) return;
    const double now = Engine::Get().GetClock().UnscaledTime();
    // Two blows at once feel stronger than one, but never throw the view about.
    const float left = Amplitude(now);
    _amplitude = std::min(std::max(left, amplitude) + 0.5f * std::min(left, amplitude), kMaxAmplitude);
    _seconds = std::max(seconds, _seconds - static_cast<float>(now - _start));
    _start = now;
}

float CameraShake::Amplitude(double now) const {
    if (_seconds <= 0.0f) return 0.0f;
    const float t = static_cast<float>(now - _start) / _seconds;
    if (t >= 1.0f || t < 0.0f) return 0.0f;
    // Falls off quickly at first, as a jolt does.
    return _amplitude * (1.0f - t) * (1.0f - t);
}

glm::vec3 CameraShake::Offset(double now) {
    const float amplitude = Amplitude(now);
    if (amplitude <= 0.0f) return glm::vec3(0.0f);
    const auto t = static_cast<float>(now - _start);
    // Unrelated frequencies so the sway never settles into a visible loop.
    const float x = std::sin(t * 47.0f) * 0.6f + std::sin(t * 29.0f + 1.3f) * 0.4f;
    const float z = std::sin(t * 53.0f + 0.7f) * 0.6f + std::sin(t * 31.0f + 2.1f) * 0.4f;
    const float y = std::sin(t * 41.0f + 0.4f) * 0.3f;
    // The three sways together never reach past the amplitude: |(1, 0.3, 1)| is about 1.45.
    return glm::vec3(x, y, z) * (amplitude / 1.45f);
}

}  // namespace tank
