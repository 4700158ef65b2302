#pragma once
// The splash of the home screen: each time it starts it asks for the device's city and reads the special-day
// calendar; on the first splash of a run it shows the privacy-policy panel (its child "policy") three seconds
// later, and on every later one it switches itself off at once.
#include "platform/scene/component.h"

namespace tank {
template <class T>
class TypeBuilder;
}

namespace tank::game {

class Splansh2024 : public Component {
public:
    static constexpr float kPolicyDelaySeconds = 3.0f;

    /// Set by the first splash of this run; never stored.
    static inline bool isNoFirst = false;

    void Start() override;
    /// Shows the privacy-policy panel.
    void policyShow();

    static void Describe(TypeBuilder<Splansh2024>& type);
};

}  // namespace tank::game
