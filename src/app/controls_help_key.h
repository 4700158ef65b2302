#pragma once
// F1, a typed "?" or the gamepad's Back button shows the controls (the "ControlsHelp" template: keys, mouse, gamepad
// and touch, as the README's table) over whatever screen is on, and hides them again. A "?" typed into a text field
// is the field's, not a call for help.
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace tank::ui {
class View;
}

namespace tank::app {

class ControlsHelpKey : public Component {
public:
    void Update() override;
    /// Shows the controls when hidden, hides them when shown.
    void Toggle();

private:
    static bool TypingInAField();

    Ref<ui::View> _view;
};

}  // namespace tank::app
