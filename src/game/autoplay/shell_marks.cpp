#include "game/autoplay/shell_marks.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

#include "platform/core/vector_rules.h"

namespace tank::game::autoplay {
namespace {

/// A mark moved further than this, metres, marks another shell.
constexpr float kSameSpot = 0.1f;

}  // namespace

void ShellMarks::See(const std::vector<SeenMark>& marks, int64_t frame) {
    std::erase_if(_marks, [frame](const Remembered& old) { return frame - old.LastSeen > kShellLandsFrames; });
    for (const SeenMark& mark : marks) {
        auto same = std::find_if(_marks.begin(), _marks.end(), [&mark](const Remembered& old) {
            return old.Seen.Mark == mark.Mark && glm::distance(old.Seen.Centre, mark.Centre) <= kSameSpot;
        });
        if (same != _marks.end()) same->LastSeen = frame;
        else _marks.push_back({mark, frame});
    }
}

std::optional<glm::vec3> ShellMarks::WayOut(glm::vec3 tank, int64_t frame) const {
    std::optional<glm::vec3> out;
    float nearest = std::numeric_limits<float>::max();
    for (const Remembered& old : _marks) {
        if (frame - old.LastSeen > kShellLandsFrames) continue;
        glm::vec3 away = tank - old.Seen.Centre;
        away.y = 0.0f;
        const float distance = glm::length(away);
        if (distance >= old.Seen.Radius + kBlastMargin || distance >= nearest) continue;
        nearest = distance;
        // Dead centre: any way is out; across the level keeps clear of the walls ahead and behind.
        out = distance > 1e-3f ? away / distance : glm::vec3(1.0f, 0.0f, 0.0f);
    }
    return out;
}

}  // namespace tank::game::autoplay
