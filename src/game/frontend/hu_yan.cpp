/*
 * Pauses by setting the engine clock's scale to zero and resumes by writing the saved scale back.
 * The saved scale and the paused flag are static, so they belong to the run and not to one object.
 */
#include "game/frontend/hu_yan.h"

#include <vector>

#include "platform/data/component_registration.h"
#include "platform/engine/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace tank::game {

void HuYan::Awake() {
    std::vector<GameObject*> global;
    FindGameObjectsWithTag("Global", global);
    // The search finds this object too, so a count of 1 means it is the first and 2 means an
    // earlier one is already there.
    if (global.size() < 2) {
        DontDestroyOnLoad(GetGameObject());
        paused = false;
    } else {
        Destroy(GetGameObject());
    }
}

void HuYan::开启护眼() {
    if (paused) return;
    Clock& clock = Engine::Get().GetClock();
    // Read before the scale is zeroed below.
    cutTimeScale = clock.TimeScale();
    paused = true;
    if (GetTransform().ChildCount() > 0) GetTransform().GetChild(0).GetGameObject().SetActive(true);
    clock.SetTimeScale(0.0f);
}

void HuYan::BackTimeScale() {
    // Needs an earlier pause: until one has begun, the saved scale is its initial 0.
    Engine::Get().GetClock().SetTimeScale(cutTimeScale);
    paused = false;
}

void HuYan::Describe(TypeBuilder<HuYan>& type) {
    type.Method("开启护眼", &HuYan::开启护眼).Method("BackTimeScale", &HuYan::BackTimeScale);
}

TANK_REGISTER_COMPONENT(HuYan);

}  // namespace tank::game
