#pragma once
// How a home-screen button answers the pointer: 10% lighter while the pointer is over it, 10% darker and shrunk to
// 0.94 while held, with a click sound as it goes down; dimmed while it cannot be pressed. Eases its scale on real
// time so that it still moves while the game is paused.
#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class ButtonFeel : public Component {
public:
    static constexpr float kPressedScale = 0.94f;
    /// How fast the scale follows, per second.
    static constexpr float kScaleRate = 24.0f;

    void Awake() override;
    void LateUpdate() override;

    bool Hovered() const { return _hovered; }

    static void Describe(TypeBuilder<ButtonFeel>& type);

private:
    Ref<ui::Button> _button;
    glm::vec3 _restScale{1.0f};
    bool _hovered = false;
    bool _wasPressed = false;
};

}  // namespace tank::game
