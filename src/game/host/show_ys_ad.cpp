/*
 * Collects the buttons below its object once, at Start, and adds an advertisement request to each;
 * buttons created later are not covered.
 */
#include "game/host/show_ys_ad.h"

#include "game/host/adss.h"
#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"

namespace tank::game {

void showYSAd::Start() {
    std::vector<ui::Button*> buttons;
    GetGameObject().GetComponentsInChildren<ui::Button>(buttons, true);
    objs.assign(buttons.begin(), buttons.end());
    // Captures nothing, so the listener does not depend on this component still existing.
    for (ui::Button* button : buttons) button->AddListener([] { ADSS::Ins().ShowCustomAd(); });
}

void showYSAd::Describe(TypeBuilder<showYSAd>&) {}

TANK_REGISTER_COMPONENT(showYSAd);

}  // namespace tank::game
