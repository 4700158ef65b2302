#pragma once
// Starts the game scene: loads the player record first, resets the render scale, shows the loading cover and
// adds the level-select scene on top.
#include "game/ui/ui_view_wrapper.h"

namespace tank::game {

class Bootstrapper : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    /// Records the privacy terms as accepted when a button says so, then adds the level-select scene.
    void PrivacyAndTermsAccepted(bool buttonClicked);
    /// The accept button's action.
    void AcceptPrivacyAndTerms() { PrivacyAndTermsAccepted(true); }

    static void Describe(TypeBuilder<Bootstrapper>& type);

private:
    Ref<UIViewWrapper> _loading;
};

}  // namespace tank::game
