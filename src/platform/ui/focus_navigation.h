#pragma once
// Working the buttons of a panel without a pointer: arrow keys or the gamepad's d-pad move a focus from button
// to button on the screen, Enter, Space or the gamepad's A clicks the focused one. Only the buttons of views that
// allow it (View::KeyNavigation) take part, so keys that drive a tank in play do not wander over the HUD. The
// first direction pressed focuses the top-left button; moving the mouse lets the focus go. The focused button
// gets a ring drawn around it.
#include <glm/vec2.hpp>

#include <optional>
#include <span>

#include "platform/scene/object.h"
#include "platform/ui/ui_rect.h"

namespace tank {
class Input;
}

namespace tank::ui {

class Button;
class UiMesh;

class FocusNavigation {
public:
    /// Ring width and its colour's opacity.
    static constexpr float kRingPixels = 3.0f;
    static constexpr float kRingOpacity = 0.8f;

    /// Moves or uses the focus by this frame's input.
    void Step(const Input& input);
    /// The focused button, while it can still be worked.
    Button* Focused() const;
    /// Draws the ring around the focused button, screen pixels.
    void DrawRing(UiMesh& mesh) const;

    /// The index of the centre nearest `from`'s in `direction` (screen pixels, y up), favouring those straight
    /// ahead; without `from`, the top-left one. nullopt when none lies that way.
    static std::optional<size_t> Pick(std::span<const glm::vec2> centres, std::optional<size_t> from,
                                      glm::vec2 direction);

private:
    Ref<Button> _focused;
};

}  // namespace tank::ui
