/*
 * Turns button presses, bound through the names registered in Describe, into scene loads by build
 * index.
 */
#include "game/ui/load_levels_ui.h"

#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/scene/scene_manager.h"

namespace tank::game {

// Indexes count from 0, one below the number in the caller's name: LoadLevel3 arrives here as 2.
void LoadLevelsUI::LoadBuildIndex(int buildIndex) { Engine::Get().Scenes().LoadScene(buildIndex); }

void LoadLevelsUI::Describe(TypeBuilder<LoadLevelsUI>& type) {
    type.Method("LoadLevel1", &LoadLevelsUI::LoadLevel1)
        .Method("LoadLevel2", &LoadLevelsUI::LoadLevel2)
        .Method("LoadLevel3", &LoadLevelsUI::LoadLevel3)
        .Method("LoadLevel4", &LoadLevelsUI::LoadLevel4)
        .Method("LoadLevel5", &LoadLevelsUI::LoadLevel5);
}

TANK_REGISTER_COMPONENT(LoadLevelsUI);

}  // namespace tank::game
