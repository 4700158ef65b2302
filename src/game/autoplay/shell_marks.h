#pragma once
// Keeping out of the way of lobbed shells: a mortar marks the spot on the ground while it aims, then hides the
// mark while the shell falls. The built-in player remembers each mark it saw for as long as the shell takes to
// land, and leaves any of them it stands in.
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/object.h"

namespace tank::game::autoplay {

/// A mark on the ground as it shows: which one, where, and its radius in metres.
struct SeenMark {
    ObjectId Mark;
    glm::vec3 Centre{0.0f};
    float Radius = 0.0f;
};

/// Frames a mark is remembered after it went: the delay and the fall of the shell, with a little to spare.
inline constexpr int64_t kShellLandsFrames = 72;
/// A tank this close to a mark's edge, metres, is in the blast (half its hull and a margin).
inline constexpr float kBlastMargin = 1.3f;

class ShellMarks {
public:
    /// Notes the marks showing on `frame`; a mark seen at a new spot is a new shell.
    void See(const std::vector<SeenMark>& marks, int64_t frame);
    /// The flat unit direction out of the nearest remembered mark the tank at `tank` stands in, or nothing.
    std::optional<glm::vec3> WayOut(glm::vec3 tank, int64_t frame) const;

private:
    struct Remembered {
        SeenMark Seen;
        int64_t LastSeen = 0;
    };
    std::vector<Remembered> _marks;
};

}  // namespace tank::game::autoplay
