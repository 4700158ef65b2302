#include "game/autoplay/target_motion.h"

#include <glm/geometric.hpp>

namespace tank::game::autoplay {
namespace {

constexpr float kFramesPerSecond = 60.0f;
/// Frames without a sighting after which the old motion no longer counts.
constexpr int64_t kMostFramesBetween = 5;
/// Faster than this, metres per second, it was no drive but a jump (a new object in the old one's place).
constexpr float kFastestTank = 12.0f;
/// Share of each new sighting in the velocity.
constexpr float kSmoothing = 0.25f;

}  // namespace

glm::vec3 TargetMotion::Observe(const GameObject& target, glm::vec3 position, int64_t frame) {
    position.y = 0.0f;
    const int64_t frames = frame - _frame;
    const bool sameTarget = target.Id() == _target;
    if (sameTarget && frames == 0) return _velocity;
    if (!sameTarget || frames < 0 || frames > kMostFramesBetween) {
        _velocity = glm::vec3(0.0f);
    } else {
        const glm::vec3 seen = (position - _position) * (kFramesPerSecond / static_cast<float>(frames));
        _velocity = glm::length(seen) > kFastestTank ? glm::vec3(0.0f) : _velocity + (seen - _velocity) * kSmoothing;
    }
    _target = target.Id();
    _position = position;
    _frame = frame;
    return _velocity;
}

}  // namespace tank::game::autoplay
