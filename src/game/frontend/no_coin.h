#pragma once
// A notice that closes itself: two seconds of game time after each time it is switched on, it switches itself off.
// Switched off early, its pending close is dropped, so showing it again gives it its full time.
#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class NoCoin : public Component {
public:
    static constexpr float kShownSeconds = 2.0f;

    void OnEnable() override { Invoke("FadeOut", kShownSeconds); }
    void OnDisable() override { CancelInvoke("FadeOut"); }
    /// Switches the notice off.
    void FadeOut();

    static void Describe(TypeBuilder<NoCoin>& type);
};

}  // namespace tank::game
