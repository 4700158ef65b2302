#pragma once
// Wireframes of what the physics world holds, for a debug overlay: the window and renderer pass a line
// callback and draw whatever comes out. Colours say what each collider does.
#include <glm/glm.hpp>

#include <functional>

#include "platform/core/color.h"

namespace tank {

/// Receives one world-space segment (metres) and its colour.
using DebugLineSink = std::function<void(glm::vec3 from, glm::vec3 to, Color colour)>;

class PhysicsDebugDraw {
public:
    static constexpr Color kStatic{0.6f, 0.6f, 0.6f, 1.0f};
    static constexpr Color kDynamic{0.3f, 0.6f, 1.0f, 1.0f};
    static constexpr Color kKinematic{1.0f, 0.6f, 0.2f, 1.0f};
    static constexpr Color kTrigger{0.3f, 1.0f, 0.4f, 1.0f};

    /// Emits the outline of every collider in the running engine's physics world (nothing without one).
    static void DrawColliders(const DebugLineSink& line);
};

}  // namespace tank
