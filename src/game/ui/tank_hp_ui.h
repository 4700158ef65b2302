#pragma once
// The hit-point bar floating over a tank: it keeps the offset from the tank and the world rotation it was made
// with, so it rides along without turning with the hull, and shows the tank's hit points as a share of its maximum.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank {
template <class T>
class TypeBuilder;
}  // namespace tank

namespace tank::ui {
class Slider;
}  // namespace tank::ui

namespace tank::game {

class Health;

class TankHpUi : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

    /// Hit points over the maximum, clamped to 0..1; 0 for a tank without a maximum.
    static float Fraction(int current, int maximum);

    static void Describe(TypeBuilder<TankHpUi>& type);

private:
    Ref<ui::Slider> _healthSlider;
    Ref<Health> _health;
    glm::vec3 _pos{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace tank::game
