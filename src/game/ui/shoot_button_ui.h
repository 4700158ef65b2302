#pragma once
// The on-screen shoot button: fires along the tank's current aim.
#include "game/ui/ui_view_wrapper.h"

namespace tank::game {

class ShootButtonUi : public UIViewWrapper {
public:
    /// Bound to the button: the gameplay manager fires the player's tank.
    void OnShootButton();

    static void Describe(TypeBuilder<ShootButtonUi>& type);
};

}  // namespace tank::game
