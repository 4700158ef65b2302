#pragma once
// The chest popup: its bar drains while it is open and it closes itself after five seconds of game time, running
// the scene's bindings and then the callback given by code.
#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/button_binding.h"

namespace tank {
template <class T>
class TypeBuilder;
namespace ui {
class Slider;
}
}  // namespace tank

namespace tank::game {

class BaoXiangClick : public Component {
public:
    static constexpr float kAutoCloseSeconds = 5.0f;

    Ref<ui::Slider> m_slider;
    /// Bar units drained per second.
    float valueReduceRate = 0.5f;
    /// Run when the popup closes (scene data), before `act`.
    std::vector<ui::ButtonBinding> ue;
    std::function<void()> act;
    float noClickTime = 0.0f;
    bool autoClose = false;

    void Start() override { autoClose = true; }
    void Update() override;
    /// Runs `ue`, then `act`, then destroys the popup; once only.
    void CloseThis();
    /// The chest button's action: nothing happens.
    void BtnClick() {}

    static void Describe(TypeBuilder<BaoXiangClick>& type);

private:
    bool _closed = false;
};

}  // namespace tank::game
