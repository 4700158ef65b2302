#pragma once
// The eye-care pause, on a persistent object tagged "Global": freezes game time behind a rest overlay (the
// object's first child) and gives the time scale back when the overlay is closed. Only the first such object of
// a run stays; a copy brought in by a later scene removes itself.
#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class HuYan : public Component {
public:
    /// The time scale when the pause began, given back by BackTimeScale.
    static inline float cutTimeScale = 0.0f;

    void Awake() override;
    /// Starts the pause; while it is on, a second call changes nothing (it would record 0 as the scale to return to).
    void 开启护眼();
    /// Ends the pause. Hiding the overlay is the scene's binding.
    void BackTimeScale();

    static void Describe(TypeBuilder<HuYan>& type);

private:
    static inline bool paused = false;
};

}  // namespace tank::game
