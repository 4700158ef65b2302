#include "game/frontend/splansh2024.h"

#include "game/area/area_ad_mgr.h"
#include "platform/data/component_registration.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/view.h"

namespace tank::game {

void Splansh2024::Start() {
    AreaAdMgr& area = AreaAdMgr::Ins();
    area.RequestAdress();
    area.RequestSpecialDay();
    if (isNoFirst) {
        GetGameObject().SetActive(false);
        return;
    }
    isNoFirst = true;
    Invoke("policyShow", kPolicyDelaySeconds);
}

void Splansh2024::policyShow() {
    Transform* policy = GetTransform().Find("policy");
    if (!policy) return;
    // A panel that is a view opens with its own animation; anything else is simply switched on.
    if (auto* view = policy->GetGameObject().GetComponent<ui::View>()) view->Show();
    else policy->GetGameObject().SetActive(true);
}

void Splansh2024::Describe(TypeBuilder<Splansh2024>& type) { type.Method("policyShow", &Splansh2024::policyShow); }

TANK_REGISTER_COMPONENT(Splansh2024);

}  // namespace tank::game
