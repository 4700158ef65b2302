#pragma once
// The way back from level select to the home screen: a tap on the button it sits on, Esc or the gamepad's B.
#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class LevelSelectBack : public Component {
public:
    void Start() override;
    void Update() override;
    /// Replaces the open scenes with the home screen.
    void GoHome();

    static void Describe(TypeBuilder<LevelSelectBack>& type);
};

}  // namespace tank::game
