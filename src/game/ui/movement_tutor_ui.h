#pragma once
// The "touch to start" view shown when a level is ready: the first touch starts play and hides it.
#include "game/flow/player_touch.h"
#include "game/ui/ui_view_wrapper.h"
#include "platform/scene/object.h"

namespace tank::ui {
class TouchDetector;
}  // namespace tank::ui

namespace tank::game {

class UIManager;

class MovementTutorUi : public UIViewWrapper {
public:
    void ShowView(bool force) override;
    void Update() override;
    static void Describe(TypeBuilder<MovementTutorUi>& type);

private:
    // Keys and a gamepad moving the stick count as a touch too, so a desktop player can start without a mouse.
    PlayerTouch _touch;
    Ref<UIManager> _views;
    Ref<ui::TouchDetector> _touchDetector;
};

}  // namespace tank::game
