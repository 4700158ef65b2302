/*
 * Turns the stored colour index into a colour through Character and sets it on the listed
 * graphics, skipping references that no longer resolve.
 */
#include "game/home/home_tank_display.h"

#include "game/data/preference_keys.h"
#include "game/player/character.h"
#include "platform/data/component_registration.h"
#include "platform/scene/world.h"
#include "platform/storage/preference_store.h"

namespace tank::game {

void HomeTankDisplay::Refresh() {
    const Color color = Character::getColor(Preferences::Store().GetInt(PreferenceKeys::CurrentColor, 0));
    for (const Ref<ui::Graphic>& part : _painted)
        if (ui::Graphic* graphic = part.Get()) graphic->SetColor(color);
}

// Call this after the new index is stored, as StartCanvas::OnColourSlot does: Refresh reads the
// store, so the other order would paint the old colour.
void HomeTankDisplay::RefreshAll() {
    std::vector<HomeTankDisplay*> displays;
    FindObjectsOfType(displays, true);
    for (HomeTankDisplay* display : displays) display->Refresh();
}

void HomeTankDisplay::Describe(TypeBuilder<HomeTankDisplay>& type) {
    type.Field("_painted", &HomeTankDisplay::_painted);
}

TANK_REGISTER_COMPONENT(HomeTankDisplay);

}  // namespace tank::game
